#include "ui/tutorial/AutoTutorialTrigger.h"

#include "core/EntityGroupType.h"
#include "core/GameMain.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIChooseBuff.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UILastMonster.h"
#include "ui/run/UISkillBar.h"
#include "ui/tutorial/LobbyLessons.h"
#include "ui/tutorial/TuTorialConfig.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/UIHandShow.h"
#include "ui/tutorial/UITutorial.h"

namespace game {
namespace {

using S = TutorialSteps;
using engine::NextFrame;
using engine::WaitRealSeconds;

struct Script {
    TutorialStep step;
    engine::Task (AutoTutorialTrigger::*routine)();
    // A lobby lesson, where the player may turn pages and open screens while it points.
    bool inLobby;
};

constexpr Script kScripts[] = {
    {TutorialStep::Move, &AutoTutorialTrigger::StartMoveTutorial, false},
    {TutorialStep::GunPlus, &AutoTutorialTrigger::StartEquipGunTutorial, true},
    {TutorialStep::TalentLevelUp, &AutoTutorialTrigger::StartTalentLevelUpTutorial, true},
    {TutorialStep::ChooseRune, &AutoTutorialTrigger::StartChooseRuneTutorial, true},
    {TutorialStep::Shop, &AutoTutorialTrigger::StartShopTutorial, true},
    {TutorialStep::Task, &AutoTutorialTrigger::StartTaskTutorial, true},
    {TutorialStep::EquipCompose, &AutoTutorialTrigger::StartEquipComposeTutorial, true},
    {TutorialStep::EnterLevel, &AutoTutorialTrigger::StartEnterLevelTutorial, true},
    {TutorialStep::EnergySkill, &AutoTutorialTrigger::StartEnergyTutorial, false},
};

engine::RectTransform* Rect(engine::Component* c) { return c ? engine::RectTransform::Find(c->gameObject()) : nullptr; }

engine::RectTransform* SecondReel(UIChooseBuff* screen) {
    if (!screen || screen->uIBuffChoosBtns.size() < 2) return nullptr;
    return Rect(screen->uIBuffChoosBtns[1].Get());
}

// The skill bar's ready glow; null while the bar or its glow is missing.
engine::SceneObject* Glow(const engine::Ref<UISkillBar>& bar) {
    UISkillBar* b = bar.Get();
    return b ? b->light.Get() : nullptr;
}

}  // namespace

void AutoTutorialTrigger::StartTutorial() {
    engine::Log("start tutorial:" + TutorialStepName(tstep));
    TuTorialConfig::GetIns().isTutorial = true;
    for (const Script& s : kScripts)
        if (s.step == tstep) {
            engine::Tasks::Start(*this, (this->*s.routine)());
            if (s.inLobby) engine::Tasks::Start(*this, LobbyLessons::KeepHoleOnTarget());
            return;
        }
}

engine::Task AutoTutorialTrigger::StartEquipGunTutorial() { return LobbyLessons::EquipGun(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartTalentLevelUpTutorial() { return LobbyLessons::TalentLevelUp(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartChooseRuneTutorial() { return LobbyLessons::ChooseRune(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartShopTutorial() { return LobbyLessons::Shop(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartTaskTutorial() { return LobbyLessons::Task(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartEquipComposeTutorial() { return LobbyLessons::EquipCompose(engine::Ref<AutoTutorialTrigger>(this)); }
engine::Task AutoTutorialTrigger::StartEnterLevelTutorial() { return LobbyLessons::EnterLevel(engine::Ref<AutoTutorialTrigger>(this)); }

void AutoTutorialTrigger::SetRunStill(bool still) {
    m_stillRun = still;
    if (GameMain::Exists()) GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(still ? 0.0f : 1.0f);
}

void AutoTutorialTrigger::OnDestroy() {
    if (m_stillRun) SetRunStill(false);
}

engine::Task AutoTutorialTrigger::StartMoveTutorial() {
    engine::Ref<AutoTutorialTrigger> self(this);
    // 1. The buff choice: the hole over the screen's lesson area while the reels spin.
    while (!S::Top<UIChooseBuff>() || !S::Overlay() || !Rect(S::Top<UIChooseBuff>()->tutorial.Get()))
        co_await NextFrame();
    S::VeilOn();
    S::Overlay()->SetFrameLightTarget(*S::Top<UIChooseBuff>()->tutorial.Get());
    S::Hint(kHintChoose, TutorialSteps::kLowHintPosition);
    // 2. Once the reels stand still, the hand on the second reel (the lesson's buff). A screen
    //    with one reel gets the hand on the hole instead.
    while (S::VeilShown()) co_await NextFrame();
    if (UITutorial* overlay = S::Overlay()) {
        overlay->PressHand();
        if (engine::RectTransform* reel = SecondReel(S::Top<UIChooseBuff>())) overlay->SetPressHandPosition(*reel);
    }
    // 3. The buff is taken and the HUD is back.
    while (!S::Top<UIGamePlay>()) co_await NextFrame();
    S::ClearHighlight();
    S::HideHint();
    S::VeilOn();
    co_await WaitRealSeconds(1);
    // 4. The run stands still under the joystick highlight until the player moves. It is held
    //    only once the joystick is lit, so a missing joystick never leaves the run stopped.
    if (!S::PointAt(S::Top<UIGamePlay>() ? S::Top<UIGamePlay>()->movejoy.Get() : nullptr)) {
        S::VeilOff();  // nothing to point at: the player is not kept under the veil meanwhile
        while (!S::PointAt(S::Top<UIGamePlay>() ? S::Top<UIGamePlay>()->movejoy.Get() : nullptr)) co_await NextFrame();
    }
    if (AutoTutorialTrigger* me = self.Get()) me->SetRunStill(true);
    S::Hint(kHintJoystick, TutorialSteps::kHighHintPosition);
    // 5. The first movement lets the run go.
    while (!GameMain::Exists() || GameMain::GetIns().GetGameInputSystem().GetValue(EntityGroupType::Player, "Move") <= 0)
        co_await NextFrame();
    S::ClearHighlight();
    S::HideHint();
    if (AutoTutorialTrigger* me = self.Get()) me->SetRunStill(false);
    co_await WaitRealSeconds(1);
    // 6. Praise, then the next buff choice and the clearing of the map.
    S::Hint(kHintWell, TutorialSteps::kHighHintPosition);
    co_await WaitRealSeconds(2);
    S::HideHint();
    while (!S::Top<UIChooseBuff>()) co_await NextFrame();
    while (!S::Top<UIGamePlay>()) co_await NextFrame();
    S::Hint(kHintClear, TutorialSteps::kHighHintPosition);
    for (;;) {
        UIGamePlay* hud = S::Top<UIGamePlay>();
        UILastMonster* left = hud ? hud->lastmonsternum.Get() : nullptr;
        if (left && left->GetLastNum() <= 0) break;
        co_await NextFrame();
    }
    S::HideHint();
}

engine::Task AutoTutorialTrigger::StartEnergyTutorial() {
    // 1. The HUD is up; its skill bar is the one to watch from now on, whatever is stacked over it.
    while (!S::Top<UIGamePlay>() || !S::Top<UIGamePlay>()->skillBar) co_await NextFrame();
    const engine::Ref<UISkillBar> bar = S::Top<UIGamePlay>()->skillBar;
    // 2. The gauge is full.
    while (!Glow(bar) || !Glow(bar)->activeSelf()) co_await NextFrame();
    // 3. A hand on the skill bar, hidden while a screen is stacked over the HUD.
    S::HideHint();
    engine::Ref<engine::SceneObject> hand;
    if (UISkillBar* b = bar.Get()) {
        engine::SceneObject* copy = TutorialTemplates::Hand(b->transform());
        copy->transform().SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        copy->AddComponent<UIHandShow>();
        hand = copy;
    }
    // 4. The skill was used: the glow went out.
    while (!Glow(bar) || Glow(bar)->activeSelf()) co_await NextFrame();
    S::Store(TutorialStep::EnergySkill);
    if (engine::SceneObject* h = hand.Get()) {
        h->SetActive(false);
        engine::Destroy(h);
    }
}

}  // namespace game
