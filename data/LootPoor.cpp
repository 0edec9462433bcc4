/*
 * Draws in two weighted steps: first an entry of the pool, then an item of that entry's table.
 * Once an entry is chosen, a failure further on ends the draw with nothing; no other entry is
 * tried.
 */
#include "data/LootPoor.h"

#include <algorithm>

#include "data/DataRandom.h"
#include "data/ItemData.h"
#include "data/ItemDataConfig.h"
#include "data/LootDataConfig.h"
#include "engine/log/Log.h"

namespace game {
namespace {

float WeightAt(const rec::LootPoor& pool, int i) {
    float w = i < pool.countsweights_size() ? pool.countsweights(i) : 0.0f;
    return w > 0 ? w : 0.0f;  // negative and NaN weights count as 0
}

bool Valid(const rec::LootPoor& pool, int i) {
    int table = pool.poorids(i);
    return table >= 0 && table < LootDataConfig::GetIns().Count();
}

}  // namespace

std::shared_ptr<rec::Item> LootPoor::RewardItemWeights(const rec::LootPoor& pool) {
    // The total must skip the same entries as the loop below, or part of the range would belong to
    // no entry.
    float total = 0;
    for (int i = 0; i < pool.poorids_size(); ++i)
        if (Valid(pool, i)) total += WeightAt(pool, i);
    float r = DataRandom::Value(0, total);
    for (int i = 0; i < pool.poorids_size(); ++i) {
        if (!Valid(pool, i)) continue;
        float w = WeightAt(pool, i);
        // Each passed entry takes its weight off r. With weights 2, 0, 3 and r = 2.5, the first
        // leaves 0.5, the second fails 0 > 0.5, and the third wins with 3 > 0.5.
        if (w > r) {
            const rec::LootData* loot = LootDataConfig::GetIns().GetLootData(pool.poorids(i));
            int pick = LootDataConfig::GetRandomIndex(*loot);
            if (pick < 0) return nullptr;
            int itemid = loot->itemid(pick);
            const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(itemid);
            if (!data) {
                engine::LogWarning("loot table " + std::to_string(pool.poorids(i)) + " names item " + std::to_string(itemid) +
                                   ", which is not configured");
                return nullptr;
            }
            int para = i < pool.paras_size() ? pool.paras(i) : 0;
            return ItemData::Reward(*data, para);
        }
        r -= w;
    }
    return nullptr;
}

}  // namespace game
