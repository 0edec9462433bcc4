/*
 * Turns parallel id and count arrays into new items, and in a separate step applies such a list to
 * the progress record. A caller can therefore inspect a list before LootAndSave makes it
 * permanent.
 */
#include "data/record/TaskRewardList.h"

#include <string>

#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

ItemList TaskRewardList(const google::protobuf::RepeatedField<int32_t>& ids,
                        const google::protobuf::RepeatedField<int32_t>& counts, const RewardPara& para,
                        const char* owner) {
    ItemList list;
    for (int i = 0; i < ids.size(); ++i) {
        const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(ids.Get(i));
        if (!data) {
            engine::LogWarning(std::string(owner) + ": reward item " + std::to_string(ids.Get(i)) + " is not configured");
            continue;
        }
        // The index follows ids even past skipped records, so the pairs never shift: ids {7, 8}
        // with counts {5} give 5 and 0.
        int count = i < counts.size() ? counts.Get(i) : 0;
        if (std::shared_ptr<rec::Item> item = ItemData::Reward(*data, para(*data, count))) list.push_back(std::move(item));
    }
    return list;
}

ItemList LootAndSave(ItemList list) {
    PrefileData* p = PrefileData::GetIns();
    // Without a record nothing is applied, and the empty answer tells the caller so.
    if (!p) return {};
    for (const std::shared_ptr<rec::Item>& item : list)
        if (item) Item::Loot(*item);
    p->SavePrefile();
    return list;
}

}  // namespace game
