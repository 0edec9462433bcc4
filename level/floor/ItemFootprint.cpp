#include "level/floor/ItemFootprint.h"

#include <cstdlib>
#include <utility>

namespace game {

engine::Vector3Int ItemFootprint::GetSize(int quarterTurns, engine::Vector3Int size) {
    // Sizes come from data; widen before subtracting so that no value can overflow.
    long long x = static_cast<long long>(size.x) - 1;
    long long y = static_cast<long long>(size.y) - 1;
    long long z = static_cast<long long>(size.z) - 1;
    // A quarter turn maps (x, z) to (z, -x); only the magnitudes survive, so the parity decides.
    if ((((quarterTurns % 4) + 4) % 4) % 2 == 1) std::swap(x, z);
    return {static_cast<int>(std::llabs(x) + 1), static_cast<int>(std::llabs(y) + 1), static_cast<int>(std::llabs(z) + 1)};
}

}  // namespace game
