/*
 * Turns a drop pool into items through one chain: an entry names a loot table, the table draws an
 * item id by weight, the id finds its configuration record, and ItemData::Reward makes the item
 * with the entry's parameter. RewardItemWeights picks one entry and runs the chain at most once,
 * while RewardItemCounts repeats it for each entry as its expected count asks. The pool itself is
 * only read.
 */
#include "data/record/LootPoor.h"

#include <optional>

#include "data/record/DataRandom.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/LootDataConfig.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Negative and NaN values count as 0, so bad data can neither be chosen nor shift the others.
float WeightAt(const rec::LootPoor& pool, int i) {
    float w = i < pool.countsweights_size() ? pool.countsweights(i) : 0.0f;
    return w > 0 ? w : 0.0f;
}

int ParaAt(const rec::LootPoor& pool, int i) { return i < pool.paras_size() ? pool.paras(i) : 0; }

// The table the entry names; null when the position is not a table.
const rec::LootData* TableAt(const rec::LootPoor& pool, int i) { return LootDataConfig::GetIns().GetLootData(pool.poorids(i)); }

// The item id the table draws; nothing when it yields no position.
std::optional<int> DrawItemId(const rec::LootData& table) {
    int pick = LootDataConfig::GetRandomIndex(table);
    if (pick < 0) return std::nullopt;
    return table.itemid(pick);
}

}  // namespace

std::shared_ptr<rec::Item> LootPoor::RewardItemWeights(const rec::LootPoor& pool) {
    float total = 0;
    // Entries without a table are left out of the total here and skipped again below. Both loops
    // must agree, or r would cover weight that no entry can win.
    for (int i = 0; i < pool.poorids_size(); ++i)
        if (TableAt(pool, i)) total += WeightAt(pool, i);
    float r = DataRandom::Value(0, total);
    for (int i = 0; i < pool.poorids_size(); ++i) {
        const rec::LootData* table = TableAt(pool, i);
        if (!table) continue;
        float w = WeightAt(pool, i);
        // Weights 1 and 3 with r = 2.5: 1 > 2.5 fails and leaves 1.5, then 3 > 1.5 picks the
        // second entry.
        if (!(w > r)) {
            r -= w;
            continue;
        }
        std::optional<int> itemid = DrawItemId(*table);
        if (!itemid) return nullptr;
        const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(*itemid);
        if (!data) {
            engine::LogWarning("loot table " + std::to_string(pool.poorids(i)) + " names item " + std::to_string(*itemid) +
                               ", which is not configured");
            return nullptr;
        }
        return ItemData::Reward(*data, ParaAt(pool, i));
    }
    return nullptr;
}

ItemList LootPoor::RewardItemCounts(const rec::LootPoor& pool, float luck) {
    ItemList items;
    for (int i = 0; i < pool.poorids_size(); ++i) {
        const rec::LootData* table = TableAt(pool, i);
        if (!table) continue;
        float r = DataRandom::Value(0, 1);
        float a = (i < pool.countsweights_size() ? pool.countsweights(i) : 0.0f) * luck;
        int draws = 0;
        // A count of 1.25 with luck 2 gives a = 2.5: r = 0.3 draws three times (2.5, 1.5, 0.5), r
        // = 0.7 only twice.
        while (a > r) {
            if (++draws > kMaxCountPerEntry) {
                engine::LogWarning("loot poor RewardItemCounts: entry " + std::to_string(i) + " of table " +
                                   std::to_string(pool.poorids(i)) + " asks for more than " +
                                   std::to_string(kMaxCountPerEntry) + " items; cut there");
                break;
            }
            // Lowered before the draw, so a table that yields nothing still uses up one of the
            // entry's draws when the continue below is taken.
            a -= 1;
            std::optional<int> itemid = DrawItemId(*table);
            if (!itemid) continue;
            const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(*itemid);
            std::shared_ptr<rec::Item> item = data ? ItemData::Reward(*data, ParaAt(pool, i)) : nullptr;
            if (item)
                items.push_back(std::move(item));
            else
                engine::LogError("loot poor RewardItemCounts err:itemdataid=" + std::to_string(*itemid));
        }
    }
    return items;
}

}  // namespace game
