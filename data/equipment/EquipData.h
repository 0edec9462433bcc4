#pragma once
// The equipment tables an equipment record (kind EquipData) reads: the level cap of a quality,
// the main attribute value at a quality and level, and the attribute tables a piece gives the
// hero and the account. Out-of-range reads answer 0 (logged).
#include "ItemData.pb.h"
#include "combat/tables/AttTable.h"

namespace game {

class EquipData {
public:
    // Entry quality of the table's equipPlusMaxLevels.
    static int GetMaxPlusLevel(int quality);
    // Entry level x 6 + quality of the table's equipData, times the record's baseValueMul.
    static float GetMainAttValue(const rec::ItemData& data, int quality, int level);
    // What a piece at that quality and level gives the hero: its main attribute scaled by the
    // account's equipment rates, plus the extra attribute of every quality step reached.
    static AttTable GetEquipAtts(const rec::ItemData& data, int quality, int level);
    // The piece's share of the account-wide totals: the same without the rates, types above
    // 3000 only.
    static AttTable GetEquipTotalAtts(const rec::ItemData& data, int quality, int level);
};

}  // namespace game
