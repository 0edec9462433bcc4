/*
 * Holds the loot tables in one lazily filled slot and draws positions from a single table by
 * weight. GetIns loads the slot when it is empty, SetTable fills it directly and Reset empties it,
 * so a reference from GetIns lasts only until one of those two runs.
 */
#include "data/record/LootDataConfig.h"

#include <algorithm>

#include "core/ResLoader.h"
#include "data/record/DataRandom.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<LootDataConfig>& Slot() {
    static std::unique_ptr<LootDataConfig> ins;
    return ins;
}

}  // namespace

LootDataConfig& LootDataConfig::GetIns() {
    std::unique_ptr<LootDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::LootDataConfig> table =
            ResLoader::GetData<rec::LootDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::LootDataConfig);
        if (!table) {
            engine::LogError("LootDataConfig: the loot tables are missing; every draw gives nothing");
            table = std::make_shared<rec::LootDataConfig>();
        }
        slot.reset(new LootDataConfig(std::move(table)));
    }
    return *slot;
}

const rec::LootData* LootDataConfig::GetLootData(int index) const {
    if (index < 0 || index >= m_table->levelloots_size()) return nullptr;
    return &m_table->levelloots(index);
}

int LootDataConfig::GetRandomIndex(const rec::LootData& loot) {
    int n = std::min(loot.itemid_size(), loot.itemweight_size());
    long long total = 0;
    for (int i = 0; i < n; ++i) total += std::max(0, loot.itemweight(i));
    // Range takes an int, so the 64-bit total is capped at INT32_MAX before the cast.
    int r = total > 0 ? DataRandom::Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX))) : 0;
    // Weights 2, 0, 3 give a total of 5: r = 1 picks position 0; r = 2 leaves 0, passes the zero
    // weight because 0 > 0 fails, and picks position 2.
    for (int i = 0; i < n; ++i) {
        int w = std::max(0, loot.itemweight(i));
        if (w > r) return i;
        r -= w;
    }
    return -1;
}

void LootDataConfig::SetTable(rec::LootDataConfig table) {
    Slot().reset(new LootDataConfig(std::make_shared<const rec::LootDataConfig>(std::move(table))));
}

void LootDataConfig::Reset() { Slot().reset(); }

}  // namespace game
