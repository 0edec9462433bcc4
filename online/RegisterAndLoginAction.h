#pragma once
// The start button's sign-in: when no complete account is stored (name or password empty) it
// first asks for a new account and stores it in the account record at once, then signs in (5 s
// each). When the account cannot be created, no sign-in is sent. Ends with reslt true.
#include "online/SignInAction.h"

namespace game {

class RegisterAndLoginAction : public SignInAction {
public:
    RegisterAndLoginAction(std::string acount, std::string pwd, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The transaction went the account-creation way.
    bool isNewAccount = false;
};

}  // namespace game
