#pragma once
// Placement geometry of map items: an item of size (x, y, z) cells placed at a cell with a number
// of quarter turns about the vertical axis.
#include "MapItem.pb.h"
#include "ModuleMapData.pb.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace game {

class ItemInfor {
public:
    // rot brought into 0..3; any whole number of turns, negatives included, is valid.
    static int NormalRot(int rot);
    // The cells the item covers after rot quarter turns: |R * (size - (1,1,1))| + (1,1,1). Quarter
    // turns only swap x and z (and flip signs), so this is exact in integers.
    static engine::Vector3Int RotatedFootprint(int rot, const rec::MapItem& item);
    // The offset from the placement cell to the item's centre: half the rotated footprint on x
    // and z, 0 on y.
    static engine::Vector3 GetAddPos(int rot, const rec::MapItem& item);
    static engine::Vector3 GetAddPos(const rec::ItemInfor& infor, const rec::MapItem& item) {
        return GetAddPos(infor.rot(), item);
    }
};

}  // namespace game
