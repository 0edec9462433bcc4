#pragma once
// Signs in with a typed account name and password (10 s). Ends with reslt true in every outcome;
// the caller reads isSuccess, failurestate, downloadurl and AccountType.
#include "online/SignInAction.h"

namespace game {

class LogInAction : public SignInAction {
public:
    LogInAction(std::string accountID, std::string password, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;
};

}  // namespace game
