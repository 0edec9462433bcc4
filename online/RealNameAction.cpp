/*
 * Runs one identity check as a coroutine: fetch the server time, post the form, then reduce the
 * service's answer to the single number in checkState. Both ways out set reslt, so a waiting
 * caller tells them apart by checkState alone.
 */
#include "online/RealNameAction.h"

#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

// An answer counts only when it was read and carries both a date and a result code. Code 0 gives
// 0, -1 gives 1, -3 joins the unusable answers as -1, and an unlisted code such as 5 gives 2.
int CheckState(const AccountAnswer& answer) {
    if (!answer.read || !answer.hasDate || !answer.ec) return -1;
    switch (*answer.ec) {
        case -3: return -1;
        case -1: return 1;
        case 0: return 0;
        default: return 2;
    }
}

}  // namespace

RealNameAction::RealNameAction(std::string nametext, std::string idtext, std::string account,
                               engine::Ref<engine::SceneObject> caller, Callback cb)
    : AccountAction(caller, std::move(cb)),
      m_name(std::move(nametext)),
      m_ID(std::move(idtext)),
      m_account(std::move(account)) {
    dataActionType = DataActionType::RealName;
}

engine::Task RealNameAction::DoAction() {
    // Reset first, so the early return after a network error leaves -1 and not the result of an
    // earlier run.
    checkState = -1;
    co_await GetDateTime();
    if (GetErrorType() == ErrorType::NetworkError) {
        reslt = true;
        co_return;
    }
    // Built before the co_await: g++ 12 cannot take braced lists or literals inside one.
    Fields fields{{"action", "verify"}, {"account", m_account}, {"cardno", m_ID}, {"name", m_name}};
    std::string what = "verify";
    co_await Post(std::move(what), std::move(fields), kLongTimeoutSeconds);
    checkState = CheckState(m_answer);
    engine::Log("verification: state " + std::to_string(checkState));
    reslt = true;
    co_await engine::NextFrame();
}

}  // namespace game
