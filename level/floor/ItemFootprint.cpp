#include "level/floor/ItemFootprint.h"

#include <cstdlib>

namespace game {

engine::Vector3Int ItemFootprint::GetSize(int quarterTurns, engine::Vector3Int size) {
    engine::Vector3Int d = size - engine::Vector3Int{1, 1, 1};
    // A quarter turn maps (x, z) to (z, -x); only the magnitudes survive, so the parity decides.
    bool odd = (((quarterTurns % 4) + 4) % 4) % 2 == 1;
    int ex = odd ? d.z : d.x;
    int ez = odd ? d.x : d.z;
    return {std::abs(ex) + 1, std::abs(d.y) + 1, std::abs(ez) + 1};
}

}  // namespace game
