#pragma once
// What a chapter box record (rec::LevelRewardData) answers against the loaded progress record:
// its mode, whether it is opened and claimed, and its rewards.
#include <optional>

#include "LevelRewardConfig.pb.h"
#include "PrefileData.pb.h"
#include "data/record/Item.h"

namespace game {

class LevelRewardData {
public:
    // 0 normal; every other value of levelmode is the hard mode (1).
    static int Mode(const rec::LevelRewardData& box) { return box.levelmode() == 0 ? 0 : 1; }
    // The claim states of the box's mode in the loaded record; null before a sign-in.
    static google::protobuf::RepeatedPtrField<rec::IntIntEntry>* ClaimStates(int mode);
    // The box's claim state (0 unclaimed, 1 claimed); nothing when the record does not list it.
    static std::optional<int> ClaimState(const rec::LevelRewardData& box);
    static bool IsGetReward(const rec::LevelRewardData& box);
    // The box's chapter has at least passLevel cleared maps.
    static bool IsPassLevel(const rec::LevelRewardData& box);

    // The rewards, created but not applied: equipment with argument 0, gold, gems and energy
    // with their count, anything else with 1. Ids without an item record are skipped.
    static ItemList RewardItemDataList(const rec::LevelRewardData& box);
    // Creates the rewards anew, applies every one, writes the record and returns them.
    static ItemList LootRewardItemDataList(const rec::LevelRewardData& box);
};

}  // namespace game
