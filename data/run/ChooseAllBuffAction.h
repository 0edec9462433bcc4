#pragma once
// Takes every offered buff after a watched video (the buff choice screen grants them).
#include "data/transactions/VedioOnlyAction.h"

namespace game {

class ChooseAllBuffAction : public VedioOnlyAction {
public:
    ChooseAllBuffAction(engine::Ref<engine::SceneObject> caller, Callback cb)
        : VedioOnlyAction("ChooseAllBuff", true, caller, std::move(cb)) {}
};

}  // namespace game
