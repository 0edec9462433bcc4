#pragma once
// The reward lists of achievements, daily tasks and daily chests: parallel id and para arrays
// turned into new, not yet applied items, and the claim step that applies a list and saves.
#include <functional>

#include <google/protobuf/repeated_field.h>

#include "ItemData.pb.h"
#include "data/record/Item.h"

namespace game {

// The para handed to a configured record's Reward for the count written beside its id.
using RewardPara = std::function<int(const rec::ItemData& data, int count)>;

// One new item per id whose record exists and grants something, in order; unknown ids are
// skipped (logged). A count missing from a shorter count list reads 0. owner names the record
// in log lines.
ItemList TaskRewardList(const google::protobuf::RepeatedField<int32_t>& ids,
                        const google::protobuf::RepeatedField<int32_t>& counts, const RewardPara& para,
                        const char* owner);
// Applies every item to the progress record in order, then saves once; answers the list.
ItemList LootAndSave(ItemList list);

}  // namespace game
