/*
 * Lets a screen ask for its own removal and hold a pause or a time stop, remembering each hold so
 * that it is given back once, at the latest on destruction.
 */
#include "ui/framework/UIBase.h"

#include "core/GameMain.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIRemoveEvent.h"

namespace game {

void UIBase::OnUIClose() {
    UIRemoveEvent ev{engine::Ref<engine::SceneObject>(&gameObject())};
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
}

void UIBase::PauseGame() {
    // PauseState is a counter, so a repeated call must not add a second hold that ResumeGame would
    // leave behind.
    if (m_holdsPause) return;
    m_holdsPause = true;
    ++GameMain::GetIns().PauseState;
}

void UIBase::StopGameTime() {
    if (m_holdsTimeStop) return;
    m_holdsTimeStop = true;
    GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(0);
}

void UIBase::ResumeGame() {
    // The root may already be gone at shutdown; then there is nothing left to give back to.
    bool root = GameMain::Exists();
    if (m_holdsPause) {
        // Cleared even without a root, so a later call does nothing.
        m_holdsPause = false;
        if (root) --GameMain::GetIns().PauseState;
    }
    if (m_holdsTimeStop) {
        m_holdsTimeStop = false;
        if (root) GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(1);
    }
}

void UIBase::OnDestroy() { ResumeGame(); }

}  // namespace game
