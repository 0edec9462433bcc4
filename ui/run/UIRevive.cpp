/*
 * Runs the paid second chance after a death. Open pushes the screen and hands it the place and
 * energy of the death; Awake stops game time and Start launches the count-down as a task. The
 * offer ends in one of two ways: Revive loads the hero again, or OnClickCloseBtn pushes the
 * failure screen, and both go through CloseUI. The m_closed flag lets that happen once, whichever
 * of the timer, the button or a late payment answer comes first.
 */
#include "ui/run/UIRevive.h"

#include "combat/base/CombatRun.h"
#include "combat/actors/EnergyAttribute.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/transactions/DataActionManager.h"
#include "data/run/ReviveAction.h"
#include "data/texts/TextData.h"
#include "data/transactions/VideoBridge.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Tasks.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIManager.h"

namespace game {

bool UIRevive::Open(engine::Vector3 pos, float energy) {
    UIManager* manager = UIManager::Ins.Get();
    if (!manager) {
        engine::LogWarning("UIRevive: no screen manager in this scene; the offer cannot open");
        return false;
    }
    UIAddEvent ev(UIType::UIRevive, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    // The screen is looked up right after the event, so the push has to be finished when
    // ExecuteEvent returns; otherwise Open reports false.
    UIRevive* screen = manager->GetTopUIRes().Get<UIRevive>(UIType::UIRevive);
    if (!screen) return false;
    screen->SetRevivePos(pos, energy);
    return true;
}

void UIRevive::SetRevivePos(engine::Vector3 pos, float energy) {
    m_revivepos = pos;
    m_deadEnergy = energy;
    m_hasPos = true;
}

void UIRevive::Awake() {
    TrackingManager::GetIns().ShowVideoBtn("Revive");
    if (engine::SceneObject* c = closebtn.Get()) c->SetActive(false);
    if (engine::UIImage* bar = timebar.Get()) bar->SetFillAmount(1);
    m_time = time;
    SetLabel(m_time);
    StopGameTime();
    if (engine::Text* price = gempricetext.Get()) price->SetText(std::to_string(costGem));
}

void UIRevive::Start() {
    // A Stop or CloseUI that came before the first frame keeps the count-down from starting at
    // all.
    if (!m_closed && !m_stopped) m_countdown = engine::Tasks::Start(*this, CountDown());
}

engine::Task UIRevive::CountDown() {
    // The screen can be destroyed during a wait, so the task goes through this reference after
    // each one instead of using this.
    engine::Ref<UIRevive> self(this);
    SetLabel(m_time);
    // The bar empties over the same number of seconds as the loop below, and unscaled, because
    // game time is stopped.
    if (engine::UIImage* bar = timebar.Get()) {
        engine::Ref<engine::UIImage> barRef(bar);
        m_bar = engine::Tween::Value<float>(barRef, 1.0f, 0.0f, static_cast<float>(m_time),
                                            [barRef](float v) {
                                                if (engine::UIImage* b = barRef.Get()) b->SetFillAmount(v);
                                            })
                    .SetUpdate(true);
    }
    PlayTick();
    // With m_time 5 the label goes 5, 4, 3, 2, 1, 0. The pass with k = 4 ends two seconds in, so
    // the decline button appears as the label turns to 3.
    for (int k = m_time; k >= 1; --k) {
        co_await engine::WaitRealSeconds(1);
        UIRevive* s = self.Get();
        if (!s) co_return;
        s->m_time = k - 1;
        s->PlayTick();
        s->SetLabel(k - 1);
        if (k == kCloseButtonSecond) s->ShowClose();
    }
    if (UIRevive* s = self.Get()) s->OnClickCloseBtn();
}

// Game time stays stopped here. Nothing restarts the count-down, so the decline button has to
// show, or a failed payment would leave no way out.
void UIRevive::Stop() {
    m_stopped = true;
    m_countdown.Stop();
    m_bar.Pause();
    ShowClose();
}

void UIRevive::GemRevive() {
    Stop();
    engine::Ref<UIRevive> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<ReviveAction>(
        costGem, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& a) {
            if (UIRevive* s = self.Get()) s->OnReviveAnswer(a, kNotEnoughGemsText);
        }));
}

void UIRevive::VideoRevive() {
    // The count-down stops even when no video is ready; the offer then stays open and the player
    // can still pay gems or decline.
    Stop();
    if (!VideoBridge::Get().HasVedio()) {
        Toast(kNoVideoText);
        return;
    }
    engine::Ref<UIRevive> self(this);
    // The video way uses the same action as the gems, with a price of 0.
    DataActionManager::GetIns().AddAction(std::make_shared<ReviveAction>(
        0, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& a) {
            if (UIRevive* s = self.Get()) s->OnReviveAnswer(a, kNoVideoText);
        }));
}

void UIRevive::OnReviveAnswer(DataAction& action, int failText) {
    // An answer that comes after the offer has closed is ignored, as the screen's outcome is
    // already settled.
    if (m_closed) return;
    if (action.reslt) {
        Revive();
    } else {
        Toast(failText);
    }
}

void UIRevive::Revive() {
    GameMain& root = GameMain::GetIns();
    engine::Vector3 pos = m_revivepos;
    if (!m_hasPos) {
        // The offer was paid for, so the hero comes back in any case: where it lies, else at the origin.
        GameEntity* dead = root.Player.Get();
        pos = dead ? dead->transform().position() : engine::Vector3{};
        engine::LogWarning("UIRevive: no death position was given; the hero revives at its last position");
    }
    CombatRun::Get().SetLifeLost(0);
    root.LoadActor(pos);
    // The player is read again after LoadActor, so that the energy goes to the hero now in play
    // and not to the dead one.
    if (GameEntity* hero = root.Player.Get())
        if (EnergyAttribute* energy = hero->GetCom<EnergyAttribute>()) energy->SetEnergyPercent(m_deadEnergy);
    CloseUI();
}

void UIRevive::OnClickCloseBtn() {
    if (m_closed) return;
    CloseUI();
    UIAddEvent ev(UIType::UIGameFailure, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
}

void UIRevive::CloseUI() {
    if (m_closed) return;
    m_closed = true;
    m_countdown.Stop();
    ResumeGame();
    OnUIClose();
}

void UIRevive::Toast(int textId) const {
    if (UIManager* manager = UIManager::Ins.Get()) manager->PushUITextTiShi(TextData::GetIns().GetText(textId));
}

void UIRevive::PlayTick() const {
    if (awakesound && UIFrameworkHooks::Get().playSound) UIFrameworkHooks::Get().playSound(awakesound);
}

void UIRevive::ShowClose() const {
    if (engine::SceneObject* c = closebtn.Get()) c->SetActive(true);
}

void UIRevive::SetLabel(int value) const {
    if (engine::Text* t = timetext.Get()) t->SetText(std::to_string(value));
}

}  // namespace game
