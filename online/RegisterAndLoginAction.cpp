/*
 * Signs in with the account given to the constructor, or obtains one first when either half of it
 * is empty. The new account replaces m_accountID and m_password, which the inherited SignIn then
 * reads, so both ways meet in the same request.
 */
#include "online/RegisterAndLoginAction.h"

#include "data/files/AcountData.h"
#include "engine/log/Log.h"

namespace game {

RegisterAndLoginAction::RegisterAndLoginAction(std::string acount, std::string pwd,
                                               engine::Ref<engine::SceneObject> caller, Callback cb)
    : SignInAction(std::move(acount), std::move(pwd), caller, std::move(cb)) {
    dataActionType = DataActionType::RegisteredAndLogin;
}

engine::Task RegisterAndLoginAction::DoAction() {
    isSuccess = false;
    if (m_accountID.empty() || m_password.empty()) {
        isNewAccount = true;
        // Both halves are cleared, so a name without a password cannot linger: if registration
        // fails, the test further down finds empty fields and skips the sign-in.
        m_accountID.clear();
        m_password.clear();
        bool created = false;
        std::string account, password;
        co_await Register(kShortTimeoutSeconds, created, account, password);
        if (created) {
            m_accountID = account;
            m_password = password;
            // Saved before the sign-in is tried, so a failed sign-in does not lose an account the
            // service has already created.
            AcountData& record = AcountData::GetIns();
            record.Data().set_acountname(account);
            record.SetPassword(password);
            record.SaveAcount();
            engine::Log("registration: a new account was created and stored");
        } else {
            engine::Log("registration: failed");
        }
    }
    if (!m_accountID.empty() && !m_password.empty()) {
        co_await SignIn(kShortTimeoutSeconds);
        engine::Log(isSuccess ? "sign-in: succeeded" : "sign-in: failed (state " + std::to_string(failurestate) + ")");
    }
    reslt = true;
}

}  // namespace game
