/*
 * Runs the inherited Register step once, letting it write straight into isSuccess, accountID and
 * password, then marks the action finished and waits one more frame before the coroutine ends.
 */
#include "online/RegisteredAction.h"

#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

RegisteredAction::RegisteredAction(engine::Ref<engine::SceneObject> caller, Callback cb)
    : AccountAction(caller, std::move(cb)) {
    dataActionType = DataActionType::Registered;
}

engine::Task RegisteredAction::DoAction() {
    isSuccess = false;
    co_await Register(kLongTimeoutSeconds, isSuccess, accountID, password);
    engine::Log(isSuccess ? "registration: a new account was created" : "registration: failed");
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
