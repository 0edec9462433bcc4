#pragma once
// Raises one talent by a level for gold: initGoldCost + addGoldCost x level-ups bought so far.
// The talent is drawn uniformly among those that may rise (below their maximum and at most one
// level above the lowest such talent); the level-ups bought are capped by the player level. The
// talent lesson of the tutorial levels up for free.
#include "TalentDataConfig.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class TalentLevelUpAction : public DataAction {
public:
    TalentLevelUpAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The talent levelled and its slot; null and -1 until one was.
    const rec::TalentData* randomtalentdata = nullptr;
    int randomindex = -1;
    bool isSuccess = false;
};

}  // namespace game
