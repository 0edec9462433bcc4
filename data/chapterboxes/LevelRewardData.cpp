/*
 * Combines a box's configuration with the loaded progress record. The box's mode selects the
 * normal or hard claim list, and its id finds the entry there. Rewards can be built as a preview
 * or built and applied; both use the same list builder, so they follow the same rules for counts
 * and skipped items.
 */
#include "data/chapterboxes/LevelRewardData.h"

#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

google::protobuf::RepeatedPtrField<rec::IntIntEntry>* LevelRewardData::ClaimStates(int mode) {
    if (!PrefileData::IsLoaded()) return nullptr;
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    return mode == 0 ? d.mutable_levelboxstates() : d.mutable_hardlevelboxstates();
}

std::optional<int> LevelRewardData::ClaimState(const rec::LevelRewardData& box) {
    const auto* states = ClaimStates(Mode(box));
    if (!states) return std::nullopt;
    for (const rec::IntIntEntry& e : *states)
        if (e.key() == box.id()) return e.value();
    return std::nullopt;
}

// A box with no entry, or no loaded record, counts as unclaimed.
bool LevelRewardData::IsGetReward(const rec::LevelRewardData& box) { return ClaimState(box).value_or(0) > 0; }

bool LevelRewardData::IsPassLevel(const rec::LevelRewardData& box) {
    if (!PrefileData::IsLoaded()) return false;
    // Groups count from 1 and GetLevelData is asked from 0: a box of group 2 with passLevel 5
    // reads chapter index 1 and opens at 5 or more.
    return PrefileData::GetIns()->GetLevelData(Mode(box), box.group() - 1) >= box.passlevel();
}

ItemList LevelRewardData::RewardItemDataList(const rec::LevelRewardData& box) {
    ItemList list;
    // A mismatch is only logged; the loop runs over the ids and checks each count index before
    // reading it.
    if (box.rewarditemids_size() != box.rewarditemcount_size())
        engine::LogWarning("LevelRewardData " + std::to_string(box.id()) + ": " + std::to_string(box.rewarditemids_size()) +
                           " reward ids but " + std::to_string(box.rewarditemcount_size()) + " counts");
    for (int i = 0; i < box.rewarditemids_size(); ++i) {
        const rec::ItemData* item = ItemDataConfig::GetIns().GetItemData(box.rewarditemids(i));
        if (!item) continue;
        const ItemType type = ItemData::Type(*item);
        int para = 1;
        if (IsEquipType(type)) {
            para = 0;
        } else if (type == ItemType::Gold || type == ItemType::Gem || type == ItemType::Energy) {
            // A currency without a count is bad data: it grants 0, not a wild read.
            para = i < box.rewarditemcount_size() ? box.rewarditemcount(i) : 0;
        }
        if (std::shared_ptr<rec::Item> reward = ItemData::Reward(*item, para)) list.push_back(std::move(reward));
    }
    return list;
}

// Neither checks nor sets the claim state, so the caller must do both; a second call grants again.
// A claim state set beforehand is written by the save here.
ItemList LevelRewardData::LootRewardItemDataList(const rec::LevelRewardData& box) {
    ItemList list = RewardItemDataList(box);
    for (const std::shared_ptr<rec::Item>& item : list) Item::Loot(*item);
    if (PrefileData::IsLoaded()) PrefileData::GetIns()->SavePrefile();
    return list;
}

}  // namespace game
