/*
 * Computes item footprints and centre offsets, leaving the rotation itself to ItemFootprint.
 */
#include "level/maps/ItemInfor.h"

#include "level/floor/ItemFootprint.h"

namespace game {

// C++ remainders keep the sign: -1 % 4 is -1, and adding 4 gives 3.
int ItemInfor::NormalRot(int rot) { return ((rot % 4) + 4) % 4; }

engine::Vector3Int ItemInfor::RotatedFootprint(int rot, const rec::MapItem& item) {
    return ItemFootprint::GetSize(rot, {item.size_x(), item.size_y(), item.size_z()});
}

engine::Vector3 ItemInfor::GetAddPos(int rot, const rec::MapItem& item) {
    engine::Vector3Int f = RotatedFootprint(rot, item);
    return {static_cast<float>(f.x) * 0.5f, 0.0f, static_cast<float>(f.z) * 0.5f};
}

}  // namespace game
