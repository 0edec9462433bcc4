#pragma once
// A revive paid by video without the click report (ReviveAction with cost 0 reports the click).
#include "data/transactions/VedioOnlyAction.h"

namespace game {

class PlayReviveVedioAction : public VedioOnlyAction {
public:
    PlayReviveVedioAction(engine::Ref<engine::SceneObject> caller, Callback cb)
        : VedioOnlyAction("Revive", false, caller, std::move(cb)) {}
};

}  // namespace game
