/*
 * Runs a repeating demonstration of the hero's energy skill on a popup, then flies its bar to the
 * HUD. Start fills the bar through SetSkillShow, which launches the PlayAni loop; a fill that
 * completes calls OnEndCallBack. CloseUI stops the loop and, with or without a bar to fly to,
 * reaches OnMoveEndCallBack, which starts DelayClose. Callbacks and coroutines hold a Ref to the
 * popup, because it may be gone when they resume.
 */
#include "ui/tutorial/UITutorialSkillShow.h"

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "combat/actors/EnergyAttribute.h"
#include "core/GameComType.h"
#include "core/ResLoader.h"
#include "data/heroes/HeroFactory.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIManager.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UISkillBar.h"
#include "ui/tutorial/TutorialSteps.h"

namespace game {
namespace {

void SetGlow(UISkillBar& bar, bool on) {
    if (engine::SceneObject* light = bar.light.Get()) light->SetActive(on);
}

}  // namespace

std::shared_ptr<const rec::EnergyAttributeData> UITutorialSkillShow::HeroEnergySkill() {
    const rec::ItemData* hero = HeroFactory::ChosenHero();
    if (!hero) return nullptr;
    std::shared_ptr<const rec::EntityData> entity =
        ResLoader::GetData<rec::EntityData>(ResLoader::ActorPack, hero->resname(), hero->resname());
    // The first entry with both the energy key and an energy payload wins. The record is copied,
    // so the result does not depend on how long the loaded entity lives.
    if (entity)
        for (const rec::ComDataEntry& e : entity->comdatas())
            if (e.key() == static_cast<int>(GameComType::EnergyAttribute) && e.value().has_energyattributedata())
                return std::make_shared<rec::EnergyAttributeData>(e.value().energyattributedata());
    engine::LogWarning("UITutorialSkillShow: the hero " + hero->resname() + " has no energy skill; the bar shows none");
    return nullptr;
}

void UITutorialSkillShow::Awake() { TutorialSteps::VeilOff(); }

void UITutorialSkillShow::Start() {
    SetSkillShow();
    TutorialSteps::Store(TutorialStep::EnergySkillTextShow);
}

void UITutorialSkillShow::SetSkillShow() {
    UISkillBar* bar = skillbar.Get();
    if (!bar) return;
    std::shared_ptr<const rec::EnergyAttributeData> skill = HeroEnergySkill();
    const std::string name = skill ? TextData::GetIns().GetText(skill->skillnameid()) : std::string();
    // Without a skill the bar gets an empty name and a null icon, and the gauge loop still runs.
    bar->SetSkill(name, skill ? EnergyAttribute::Icon(*skill) : nullptr, 0, 1);
    m_ani = engine::Tasks::Start(*this, PlayAni());
}

engine::Task UITutorialSkillShow::PlayAni() {
    engine::Ref<UITutorialSkillShow> self(this);
    co_await engine::WaitRealSeconds(kFirstFillDelay);
    for (;;) {
        // Popup and bar are looked up again on every pass, since either may have gone during the
        // wait.
        UITutorialSkillShow* me = self.Get();
        UISkillBar* bar = me ? me->skillbar.Get() : nullptr;
        if (bar) {
            SetGlow(*bar, false);
            if (engine::UIImage* icon = bar->icon.Get()) icon->SetColor(kGrey);
            if (engine::UIImage* fill = bar->bar.Get()) {
                fill->SetFillAmount(0);
                engine::Ref<engine::UIImage> ref(fill);
                engine::Tween::To<float>(
                    *fill, [ref] { return ref ? ref->fillAmount() : 0.0f; },
                    [ref](float v) {
                        if (engine::UIImage* f = ref.Get()) f->SetFillAmount(v);
                    },
                    1.0f, kFillSeconds)
                    .SetUpdate(true)
                    .OnComplete([self] {
                        if (UITutorialSkillShow* s = self.Get()) s->OnEndCallBack();
                    });
            }
        }
        // The cycle counts from the start of a fill: the first runs from 0.5 to 1.5 s, the icon
        // stays lit until 3.5 s, then the next pass greys it and refills from 0. Keep
        // kCycleSeconds above kFillSeconds, or a pass would begin while the previous fill still
        // runs.
        co_await engine::WaitRealSeconds(kCycleSeconds);
    }
}

void UITutorialSkillShow::OnEndCallBack() {
    UISkillBar* bar = skillbar.Get();
    if (!bar) return;
    if (engine::UIImage* icon = bar->icon.Get()) icon->SetColor({1, 1, 1, 1});
    SetGlow(*bar, true);
}

void UITutorialSkillShow::CloseUI() {
    // A second call would start another flight and another delayed close.
    if (m_closing) return;
    m_closing = true;
    // The loop stops first so that it cannot start a new fill after the kill below, and the kill
    // comes before the reset to 0, which a running fill would overwrite.
    m_ani.Stop();
    UISkillBar* bar = skillbar.Get();
    if (!bar) return OnMoveEndCallBack();
    if (engine::UIImage* fill = bar->bar.Get()) {
        engine::Tween::KillAll(*fill);
        fill->SetFillAmount(0);
    }
    SetGlow(*bar, false);
    UISkillBar* hudBar = HudTemplates::CurrentSkillBar();
    if (!hudBar) return OnMoveEndCallBack();
    engine::Ref<UITutorialSkillShow> self(this);
    engine::Tween::Move(bar->transform(), hudBar->transform().position(), kFlySeconds)
        .SetUpdate(true)
        .OnComplete([self] {
            if (UITutorialSkillShow* s = self.Get()) s->OnMoveEndCallBack();
        });
}

void UITutorialSkillShow::OnMoveEndCallBack() { engine::Tasks::Start(*this, DelayClose()); }

engine::Task UITutorialSkillShow::DelayClose() {
    engine::Ref<UITutorialSkillShow> self(this);
    // Zero scale hides the popup at once while it lives on for the delay; after a 0.7 s flight it
    // closes about 1.7 s after CloseUI.
    transform().SetLocalScale({0, 0, 0});
    co_await engine::WaitRealSeconds(kCloseDelay);
    if (UITutorialSkillShow* me = self.Get()) me->OnUIClose();
}

}  // namespace game
