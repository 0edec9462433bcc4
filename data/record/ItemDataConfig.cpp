/*
 * Keeps the item table for the whole program and finds its records by id. The constructor indexes
 * the table once with pointers into it, and the lookups and lists return those same pointers
 * without copying a record. GetIns loads the table on first use, while SetTable and Reset drop the
 * current instance, which ends the life of the pointers handed out before.
 */
#include "data/record/ItemDataConfig.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<ItemDataConfig>& Slot() {
    static std::unique_ptr<ItemDataConfig> ins;
    return ins;
}

}  // namespace

ItemDataConfig::ItemDataConfig(std::shared_ptr<const rec::ItemDataConfig> table) : m_table(std::move(table)) {
    for (const rec::ItemDataEntry& e : m_table->itemdatas()) {
        // The index uses the entry's key, and emplace leaves an existing entry alone, which is why
        // the first of two equal ids stays.
        auto [it, added] = m_byId.emplace(e.key(), &e.value());
        if (!added) engine::LogWarning("ItemConfig: item id " + std::to_string(e.key()) + " is listed twice; the first is kept");
        // A mismatch is logged but the record stays usable. An entry with key 5 and record id 9 is
        // found under 5, yet ItemData::Reward writes 9 into the instance, so later lookups for
        // that instance search for 9.
        if (e.value().id() != e.key())
            engine::LogWarning("ItemConfig: the record under id " + std::to_string(e.key()) + " carries the id " +
                               std::to_string(e.value().id()));
    }
}

ItemDataConfig& ItemDataConfig::GetIns() {
    std::unique_ptr<ItemDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::ItemDataConfig> table =
            ResLoader::GetData<rec::ItemDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::ItemConfig);
        if (!table) {
            engine::LogError("ItemConfig: the item table is missing; no items are known");
            table = std::make_shared<rec::ItemDataConfig>();
        }
        // An empty table is stored as well, so a failed load is logged once and not repeated until
        // Reset.
        slot.reset(new ItemDataConfig(std::move(table)));
    }
    return *slot;
}

void ItemDataConfig::SetTable(rec::ItemDataConfig table) {
    Slot().reset(new ItemDataConfig(std::make_shared<const rec::ItemDataConfig>(std::move(table))));
}

void ItemDataConfig::Reset() { Slot().reset(); }

const rec::ItemData* ItemDataConfig::GetItemData(int itemid) const {
    auto it = m_byId.find(itemid);
    return it == m_byId.end() ? nullptr : it->second;
}

const rec::ItemData* ItemDataConfig::GetItemData(int itemid, rec::ItemData::KindCase kind) const {
    const rec::ItemData* d = GetItemData(itemid);
    return d && d->kind_case() == kind ? d : nullptr;
}

// Keeps the order of the table, which the map, sorted by id, would lose.
std::vector<const rec::ItemData*> ItemDataConfig::GetAllItemDatas() const {
    std::vector<const rec::ItemData*> out;
    out.reserve(static_cast<size_t>(m_table->itemdatas_size()));
    for (const rec::ItemDataEntry& e : m_table->itemdatas()) {
        auto found = m_byId.find(e.key());
        // A repeated id is left out where it repeats, so every record appears once.
        if (found != m_byId.end() && found->second == &e.value()) out.push_back(&e.value());
    }
    return out;
}

// Filters by the record's itemtype number, which is separate from the kind that decides what the
// record grants.
std::vector<const rec::ItemData*> ItemDataConfig::GetItemDatas(ItemType itemType) const {
    std::vector<const rec::ItemData*> out;
    for (const rec::ItemData* d : GetAllItemDatas())
        if (static_cast<int>(d->itemtype()) == static_cast<int>(itemType)) out.push_back(d);
    return out;
}

}  // namespace game
