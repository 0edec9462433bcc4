#pragma once
// Re-rolls the offered buffs after a watched video (the buff choice screen does the re-roll).
#include "data/transactions/VedioOnlyAction.h"

namespace game {

class ChangeBuffAction : public VedioOnlyAction {
public:
    ChangeBuffAction(engine::Ref<engine::SceneObject> caller, Callback cb)
        : VedioOnlyAction("ChangeBuff", true, caller, std::move(cb)) {}
};

}  // namespace game
