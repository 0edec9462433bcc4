/*
 * Posts the account's sign-in fields and sorts the answer into the result members, which start
 * from their failure values on each attempt. A derived action awaits SignIn and then reads
 * isSuccess.
 */
#include "online/SignInAction.h"

namespace game {
namespace {

// The refusal reasons the service names, by its result code.
int FailureState(int ec) {
    // Code -2 becomes 2 and code 3 stays 3, while an unlisted one such as 7 becomes 0, no stated
    // reason.
    switch (ec) {
        case -1: return 1;
        case -2: return 2;
        case 3: return 3;
        case 4: return 4;
        default: return 0;
    }
}

}  // namespace

SignInAction::SignInAction(std::string account, std::string password, engine::Ref<engine::SceneObject> caller,
                           Callback cb)
    : AccountAction(caller, std::move(cb)), m_accountID(std::move(account)), m_password(std::move(password)) {}

engine::Task SignInAction::SignIn(float timeoutSeconds) {
    failurestate = 0;
    isSuccess = false;
    m_accountType = 0;
    std::string what = "sign in";
    co_await Post(std::move(what), SignInFields(m_accountID, m_password), timeoutSeconds);
    if (!m_answer.read) co_return;
    // Taken before the result code is looked at, so a refusal also delivers the address.
    downloadurl = m_answer.downloadurl;
    if (!m_answer.ec) co_return;
    if (*m_answer.ec == 0) {
        isSuccess = true;
        m_accountType = m_answer.type;
        co_return;
    }
    failurestate = FailureState(*m_answer.ec);
}

}  // namespace game
