#pragma once
// Asks the account service for a new account (10 s); the service chooses its name and password.
// Ends with reslt true in every outcome; isSuccess says whether accountID and password are set.
#include <string>

#include "online/AccountAction.h"

namespace game {

class RegisteredAction : public AccountAction {
public:
    RegisteredAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    bool isSuccess = false;
    std::string accountID;
    std::string password;
};

}  // namespace game
