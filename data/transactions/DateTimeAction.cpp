/*
 * Wraps the base class's GetDateTime in a transaction of its own, setting reslt only after the
 * request has ended.
 */
#include "data/transactions/DateTimeAction.h"

namespace game {

DateTimeAction::DateTimeAction(engine::Ref<engine::SceneObject> caller, Callback cb) : DataAction(caller, std::move(cb)) {
    dataActionType = DataActionType::DateTime;
}

engine::Task DateTimeAction::DoAction() {
    SetErrorType(ErrorType::None);
    co_await GetDateTime();
    reslt = true;
}

}  // namespace game
