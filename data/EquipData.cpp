/*
 * Answers equipment questions straight from the item configuration and keeps no state. Both
 * lookups check their indexes before reading, so a bad quality or level gives 0 and a warning.
 */
#include "data/EquipData.h"

#include "data/ItemDataConfig.h"
#include "engine/log/Log.h"

namespace game {

int EquipData::GetMaxPlusLevel(int quality) {
    const auto& caps = ItemDataConfig::GetIns().equipPlusMaxLevels();
    if (quality < 0 || quality >= caps.size()) {
        engine::LogWarning("ItemConfig: no level cap for quality " + std::to_string(quality));
        return 0;
    }
    return caps.Get(quality);
}

float EquipData::GetMainAttValue(const rec::ItemData& data, int quality, int level) {
    const auto& table = ItemDataConfig::GetIns().equipData();
    // Six qualities are stored per level: level 2, quality 3 is entry 2 x 6 + 3 = 15. The 64-bit
    // product keeps a huge level from overflowing before the size check.
    long long index = static_cast<long long>(level) * 6 + quality;
    if (quality < 0 || quality > 5 || level < 0 || index >= table.size()) {
        engine::LogWarning("ItemConfig: no main attribute for quality " + std::to_string(quality) + " at level " +
                           std::to_string(level));
        return 0;
    }
    return table.Get(static_cast<int>(index)) * data.equipdata().basevaluemul();
}

}  // namespace game
