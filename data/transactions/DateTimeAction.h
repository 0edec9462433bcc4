#pragma once
// The bare server-time probe: asks the account service for its time and always ends with reslt
// true; the caller reads GetErrorType() and GetDateTimeValue() (the local now on failure).
#include "data/transactions/DataAction.h"

namespace game {

class DateTimeAction : public DataAction {
public:
    DateTimeAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;
};

}  // namespace game
