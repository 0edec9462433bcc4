#pragma once
// The account-wide attribute totals (the types above 3000) from talents, runes, equipment and the
// run's buffs. A process-wide singleton, reloaded at every hero rebuild and after talent changes.
#include "combat/tables/AttTable.h"

namespace game {

class TotalAttData {
public:
    // Created with one reload on first use.
    static TotalAttData& GetIns();
    void ReloadTotalAtt();
    // 0 when absent.
    float GetAttribute(AttType type) const { return m_totalAtts.Get(type); }
    const AttTable& Totals() const { return m_totalAtts; }

private:
    AttTable m_totalAtts;
};

}  // namespace game
