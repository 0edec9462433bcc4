#pragma once
// The equipment tables an equipment record (kind EquipData) reads: the level cap of a quality
// and the main attribute value at a quality and level. Out-of-range reads answer 0 (logged).
#include "ItemData.pb.h"

namespace game {

class EquipData {
public:
    // Entry quality of the table's equipPlusMaxLevels.
    static int GetMaxPlusLevel(int quality);
    // Entry level x 6 + quality of the table's equipData, times the record's baseValueMul.
    static float GetMainAttValue(const rec::ItemData& data, int quality, int level);
};

}  // namespace game
