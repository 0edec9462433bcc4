/*
 * Builds a daily chest's items from its id and count lists, with each count passed through
 * unscaled, and builds them afresh for a claim.
 */
#include "data/claims/TaskDalayReward.h"

#include "data/record/TaskRewardList.h"

namespace game {

ItemList TaskDalayReward::RewardItemDataList(const rec::TaskDalayReward& box) {
    return TaskRewardList(box.rewarditemids(), box.rewarditemcount(), [](const rec::ItemData&, int count) { return count; },
                          "TaskDalayReward");
}

ItemList TaskDalayReward::LootRewardItemDataList(const rec::TaskDalayReward& box) {
    return LootAndSave(RewardItemDataList(box));
}

}  // namespace game
