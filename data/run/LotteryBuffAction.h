#pragma once
// Spins the run's lottery wheel after a watched video (the wheel screen spins).
#include "data/transactions/VedioOnlyAction.h"

namespace game {

class LotteryBuffAction : public VedioOnlyAction {
public:
    LotteryBuffAction(engine::Ref<engine::SceneObject> caller, Callback cb)
        : VedioOnlyAction("LotteryBuff", true, caller, std::move(cb)) {}
};

}  // namespace game
