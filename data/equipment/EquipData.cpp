/*
 * Turns a piece's record, quality and level into attribute tables. The main value is looked up and
 * multiplied, then one extra attribute per quality step is added. GetEquipAtts scales the main
 * value by the account's rates, while GetEquipTotalAtts keeps only the account-wide types and
 * reads no rates, so a piece's share does not depend on the totals it feeds.
 */
#include "data/equipment/EquipData.h"

#include <algorithm>

#include "combat/actors/TotalAttData.h"
#include "data/record/ItemDataConfig.h"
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
    // Six qualities per level: level 2, quality 3 is entry 15. Quality is held to 0..5 below
    // because 6 at level 1 would land on entry 12, which belongs to level 2, quality 0.
    long long index = static_cast<long long>(level) * 6 + quality;
    if (quality < 0 || quality > 5 || level < 0 || index >= table.size()) {
        engine::LogWarning("ItemConfig: no main attribute for quality " + std::to_string(quality) + " at level " +
                           std::to_string(level));
        return 0;
    }
    return table.Get(static_cast<int>(index)) * data.equipdata().basevaluemul();
}

}  // namespace game

namespace game {
namespace {

bool IsTotalType(int type) { return type > static_cast<int>(AttType::TotalAttStart); }

// Adds the extra attribute of every quality step below quality; steps the record lacks add
// nothing (logged once per call).
void AddQualitySteps(const rec::ItemData& data, int quality, bool totalsOnly, AttTable& out) {
    const rec::EquipData& e = data.equipdata();
    int steps = std::max(0, quality);
    // The two lists are read in pairs, so the shorter one sets the limit. Quality 3 with two pairs
    // adds entries 0 and 1 and logs step 3.
    int known = std::min(e.attdatas_size(), e.attvalues_size());
    if (steps > known)
        engine::LogWarning("ItemConfig: item " + std::to_string(data.id()) + " has no extra attribute for quality step " +
                           std::to_string(known + 1));
    for (int i = 0; i < std::min(steps, known); ++i) {
        int type = e.attdatas(i);
        if (totalsOnly && !IsTotalType(type)) continue;
        out.Add(static_cast<AttType>(type), e.attvalues(i));
    }
}

}  // namespace

AttTable EquipData::GetEquipAtts(const rec::ItemData& data, int quality, int level) {
    AttTable out;
    const TotalAttData& totals = TotalAttData::GetIns();
    int base = data.equipdata().baseatt();
    // The rates are summed before they scale: 0.1 for all equipment and 0.2 for attack give 1.3,
    // not 1.1 x 1.2.
    float rate = 1 + totals.GetAttribute(AttType::EquipAttRate);
    if (base == static_cast<int>(AttType::Attack)) rate += totals.GetAttribute(AttType::EquipAttackRate);
    if (base == static_cast<int>(AttType::Hp)) rate += totals.GetAttribute(AttType::EquipHpRate);
    out.Set(static_cast<AttType>(base), rate * GetMainAttValue(data, quality, level));
    AddQualitySteps(data, quality, false, out);
    return out;
}

AttTable EquipData::GetEquipTotalAtts(const rec::ItemData& data, int quality, int level) {
    AttTable out;
    int base = data.equipdata().baseatt();
    if (IsTotalType(base)) out.Add(static_cast<AttType>(base), GetMainAttValue(data, quality, level));
    AddQualitySteps(data, quality, true, out);
    return out;
}

}  // namespace game
