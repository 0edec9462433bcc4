/*
 * Runs the chain of level-up popups, one level at a time. Open asks for the popup through a game
 * event, finds it on top of the screen stack and calls SetHeroLevelUp, which hides the exit and
 * queues the reward transaction. OnReward builds the cell and sets m_answered, the flag that
 * Reveal waits for before it shows the cell and then the exit button. The exit calls Open again
 * from the level just shown until m_newlevel is reached.
 */
#include "ui/run/UIHeroLevelUp.h"

#include "core/GameMain.h"
#include "data/transactions/DataActionManager.h"
#include "data/upgrades/HeroLevelUpAction.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/run/FinishScreenHooks.h"

namespace game {
namespace {

// Waits in real time, as the popup holds the game paused, and resolves the Ref afterwards because
// the popup may have closed meanwhile.
engine::Task StartRevealAfterOpening(engine::Ref<UIHeroLevelUp> popup) {
    co_await engine::WaitRealSeconds(UIScreenTemplate::kStateSeconds);
    if (UIHeroLevelUp* p = popup.Get()) p->StarPlayAniEvent();
}

void SetLevel(const engine::Ref<engine::Text>& label, int level) {
    if (engine::Text* t = label.Get()) t->SetText(std::to_string(level));
}

}  // namespace

// From level 3 to 5, the first popup shows 4, its exit calls Open(4, 5) for 5, and the exit after
// that loads the lobby.
bool UIHeroLevelUp::Open(int oldLevel, int newLevel) {
    UIManager* manager = UIManager::Ins.Get();
    if (!manager) {
        engine::LogWarning("UIHeroLevelUp: no screen manager in this scene; back to the lobby");
        GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
        return false;
    }
    UIAddEvent ev(UIType::UIHeroLevelUp, UIAddType::Change);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    // Looked up straight after the event, so the popup must already be on top when ExecuteEvent
    // returns.
    UIHeroLevelUp* popup = manager->GetTopUIRes().Get<UIHeroLevelUp>(UIType::UIHeroLevelUp);
    if (!popup) {
        // Without the popup the chain cannot go on; the lobby is still reached.
        engine::LogWarning("UIHeroLevelUp: the popup did not open; back to the lobby");
        GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
        return false;
    }
    popup->SetHeroLevelUp(oldLevel, newLevel);
    return true;
}

void UIHeroLevelUp::SetHeroLevelUp(int oldLevel, int newLevel) {
    for (const auto& cell : m_rewardItemList) engine::World::Get().Destroy(cell.Get());
    m_rewardItemList.clear();
    // Moves on to the level this popup rewards. Without a gain it stays at oldLevel, and the exit
    // then ends the chain.
    m_oldlevel = oldLevel < newLevel ? oldLevel + 1 : oldLevel;
    m_newlevel = newLevel;
    m_answered = false;
    SetLevel(leveltext, m_oldlevel);
    InitHide();
    engine::Ref<UIHeroLevelUp> self(this);
    // Captured by value, so OnReward can compare the level the action was queued for with the one
    // the popup shows by then.
    const int level = m_oldlevel;
    DataActionManager::GetIns().AddAction(std::make_shared<HeroLevelUpAction>(
        level, engine::Ref<engine::SceneObject>(&gameObject()), [self, level](DataAction& a) {
            if (UIHeroLevelUp* p = self.Get()) p->OnReward(a, level);
        }));
}

void UIHeroLevelUp::OnReward(DataAction&, int level) {
    if (level != m_oldlevel) return;  // an answer for an earlier fill of this popup
    SetLevel(leveltext, m_oldlevel);
    if (const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(HeroLevelUpAction::kRewardItemId)) {
        std::shared_ptr<rec::Item> shown = ItemData::Reward(*data, 5);
        engine::SceneObject* area = content.Get();
        if (shown && area)
            if (engine::SceneObject* cell = FinishScreenHooks::MakeItemCell(area->transform(), *shown)) {
                // A reveal already over shows a late cell at once; otherwise the reveal shows it.
                cell->SetActive(m_revealed);
                m_rewardItemList.emplace_back(cell);
                FinishScreenHooks::LogCells("hero level-up", {shown.get()});
            }
    }
    // Set even when no item or cell could be made; otherwise Reveal would wait forever and the
    // exit button would stay hidden.
    m_answered = true;
}

// Hiding the exit keeps the player from leaving by it before the reward has been answered and
// revealed.
void UIHeroLevelUp::InitHide() {
    if (engine::SceneObject* e = exitbtn.Get()) e->SetActive(false);
    for (const auto& cell : m_rewardItemList)
        if (engine::SceneObject* c = cell.Get()) c->SetActive(false);
    m_revealed = false;
}

void UIHeroLevelUp::OnEnable() { PauseGame(); }

void UIHeroLevelUp::OnDisable() { ResumeGame(); }

void UIHeroLevelUp::Start() { engine::Tasks::Start(*this, StartRevealAfterOpening(engine::Ref<UIHeroLevelUp>(this))); }

void UIHeroLevelUp::StarPlayAniEvent() {
    // Both the timer from Start and the animation event can arrive here; a running reveal is not
    // started twice.
    if (m_reveal.IsRunning()) return;
    m_reveal = engine::Tasks::Start(*this, Reveal());
}

// The reward cell is made by the transaction's answer, which comes a frame or more after the
// popup opened; the reveal waits for it so the cell is never left hidden.
engine::Task UIHeroLevelUp::Reveal() {
    engine::Ref<UIHeroLevelUp> self(this);
    co_await engine::WaitRealSeconds(itemStartTime);
    // A destroyed popup also ends the wait, and the check below then stops the coroutine before it
    // touches any member.
    co_await engine::WaitUntil([self] {
        const UIHeroLevelUp* p = self.Get();
        return !p || p->m_answered;
    });
    if (!self) co_return;
    // The index is checked against the current size after each wait, so a new fill that clears the
    // list leaves no stale iterator.
    for (size_t i = 0; i < m_rewardItemList.size(); ++i) {
        if (engine::SceneObject* c = m_rewardItemList[i].Get()) c->SetActive(true);
        if (awakesound && UIFrameworkHooks::Get().playSound) UIFrameworkHooks::Get().playSound(awakesound);
        co_await engine::WaitRealSeconds(itemShowTime);
        if (!self) co_return;
    }
    m_revealed = true;
    if (engine::SceneObject* e = exitbtn.Get()) e->SetActive(true);
}

void UIHeroLevelUp::OnClickExitBtn() {
    if (m_left) return;
    m_left = true;
    CloseUI();
    // m_oldlevel is the level this popup has just shown, so reaching m_newlevel means none is
    // left.
    if (m_oldlevel >= m_newlevel) {
        GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
        return;
    }
    Open(m_oldlevel, m_newlevel);
}

}  // namespace game
