/*
 * Opens the failure screen by a push event, then judges success by what the manager has on top, so
 * a push that brought up nothing returns false.
 */
#include "ui/run/UIGameFailure.h"

#include "core/GameMain.h"
#include "engine/log/Log.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"

namespace game {

bool UIGameFailure::Open() {
    UIManager* manager = UIManager::Ins.Get();
    if (!manager) {
        engine::LogWarning("UIGameFailure: no screen manager in this scene; the failure screen cannot open");
        return false;
    }
    UIAddEvent ev(UIType::UIGameFailure, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    return manager->GetTopUIRes().uitype == UIType::UIGameFailure;
}

}  // namespace game
