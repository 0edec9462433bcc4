#include "level/maps/ItemInfor.h"

#include <cstdlib>

namespace game {

int ItemInfor::NormalRot(int rot) { return ((rot % 4) + 4) % 4; }

engine::Vector3Int ItemInfor::RotatedFootprint(int rot, const rec::MapItem& item) {
    // Sizes come from data; widen before subtracting so that no value can overflow.
    long long x = static_cast<long long>(item.size_x()) - 1;
    long long y = static_cast<long long>(item.size_y()) - 1;
    long long z = static_cast<long long>(item.size_z()) - 1;
    if (NormalRot(rot) % 2 == 1) std::swap(x, z);  // a quarter turn maps (x, y, z) to (z, y, -x)
    return {static_cast<int>(std::llabs(x) + 1), static_cast<int>(std::llabs(y) + 1),
            static_cast<int>(std::llabs(z) + 1)};
}

engine::Vector3 ItemInfor::GetAddPos(int rot, const rec::MapItem& item) {
    engine::Vector3Int f = RotatedFootprint(rot, item);
    return {static_cast<float>(f.x) * 0.5f, 0.0f, static_cast<float>(f.z) * 0.5f};
}

}  // namespace game
