#pragma once
// Pays a revive: gems, or (with a gem cost of 0) a rewarded video. A negative cost is refused.
#include "data/transactions/DataAction.h"

namespace game {

class ReviveAction : public DataAction {
public:
    ReviveAction(int costGem, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    int costGem;  // gems to pay; 0 pays with a video
};

}  // namespace game
