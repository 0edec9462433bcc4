/*
 * Awaits the inherited SignIn, logs its outcome without the account name, and sets reslt on
 * success and failure alike.
 */
#include "online/LogInAction.h"

#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

LogInAction::LogInAction(std::string accountID, std::string password, engine::Ref<engine::SceneObject> caller,
                         Callback cb)
    : SignInAction(std::move(accountID), std::move(password), caller, std::move(cb)) {
    // Runs after the base constructors, so this type replaces one they may have set.
    dataActionType = DataActionType::LogIn;
}

engine::Task LogInAction::DoAction() {
    co_await SignIn(kLongTimeoutSeconds);
    engine::Log(isSuccess ? "sign-in: succeeded" : "sign-in: failed (state " + std::to_string(failurestate) + ")");
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
