#pragma once
// What the two sign-in transactions share: the account they sign in with, the sign-in request and
// the reading of its answer into isSuccess, failurestate, AccountType and downloadurl.
#include <optional>
#include <string>

#include "online/AccountAction.h"

namespace game {

class SignInAction : public AccountAction {
public:
    SignInAction(std::string account, std::string password, engine::Ref<engine::SceneObject> caller, Callback cb);

    std::string m_accountID;
    std::string m_password;
    // The service accepted the sign-in.
    bool isSuccess = false;
    // Why it was refused: 1 and 2 (bad account or password), 3 (a newer version is needed,
    // downloadurl says where), 4; 0 when no reason was given or no answer was read.
    int failurestate = 0;
    // The address the service sent (empty when it sent none); unset when no answer was read.
    std::optional<std::string> downloadurl;

    // The account's type on success; 0 otherwise.
    int AccountType() const { return m_accountType; }

protected:
    // Sends the sign-in with m_accountID and m_password and reads the answer.
    engine::Task SignIn(float timeoutSeconds);

private:
    int m_accountType = 0;
};

}  // namespace game
