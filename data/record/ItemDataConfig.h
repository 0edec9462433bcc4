#pragma once
// The item configuration table (asset "ItemConfig" of the configuration bundle), loaded on first
// use and kept for the process; its records are never changed. Records keep the order they were
// read in: the hero index of a hero is its position among the hero records.
#include <memory>
#include <unordered_map>
#include <vector>

#include "ItemDataConfig.pb.h"
#include "data/record/ItemType.h"

namespace game {

class ItemDataConfig {
public:
    static ItemDataConfig& GetIns();

    // The record with that id, or null. Records live as long as the table.
    const rec::ItemData* GetItemData(int itemid) const;
    // The record when it exists and is of that kind, else null.
    const rec::ItemData* GetItemData(int itemid, rec::ItemData::KindCase kind) const;
    // Every record of the type, in table order.
    std::vector<const rec::ItemData*> GetItemDatas(ItemType itemType) const;
    // Every record, in table order.
    std::vector<const rec::ItemData*> GetAllItemDatas() const;

    // The equipment main-attribute table (6 entries per level) and the level cap per quality.
    const google::protobuf::RepeatedField<float>& equipData() const { return m_table->equipdata(); }
    const google::protobuf::RepeatedField<int32_t>& equipPlusMaxLevels() const { return m_table->equipplusmaxlevels(); }

    // --- Tests and tools ---
    // Replaces the table (the one GetIns answers from now on).
    static void SetTable(rec::ItemDataConfig table);
    // Forgets the table; the next GetIns loads it again.
    static void Reset();

private:
    explicit ItemDataConfig(std::shared_ptr<const rec::ItemDataConfig> table);

    std::shared_ptr<const rec::ItemDataConfig> m_table;
    std::unordered_map<int, const rec::ItemData*> m_byId;
};

}  // namespace game
