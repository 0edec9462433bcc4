/*
 * Rebuilds the totals from talents, then equipment, then the active run's buffs.
 */
#include "combat/actors/TotalAttData.h"

#include "combat/actors/HeroAttributeSource.h"

namespace game {

TotalAttData& TotalAttData::GetIns() {
    static TotalAttData* ins = [] {
        static TotalAttData t;
        t.ReloadTotalAtt();
        return &t;
    }();
    return *ins;
}

void TotalAttData::ReloadTotalAtt() {
    const HeroAttributeSource& src = HeroAttributeSource::Get();
    // Assignment discards the old totals, so repeated reloads do not accumulate.
    m_totalAtts = src.TalentTotalAtts();
    m_totalAtts.AddTable(src.EquipTotalAtts());
    if (!src.HasRun()) return;
    // TotalAttStart itself is excluded, as are types below it.
    for (const auto& [type, value] : src.RunAttBuffs())
        if (static_cast<int32_t>(type) > static_cast<int32_t>(AttType::TotalAttStart)) m_totalAtts.Add(type, value);
}

}  // namespace game
