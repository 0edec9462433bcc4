#pragma once
// Footprint of a placed map item in cells after turning it by whole quarter turns about y.
#include "engine/math/Vector3Int.h"

namespace game {

class ItemFootprint {
public:
    // (|R x (size - (1, 1, 1))| per axis) + (1, 1, 1), R the quarter-turn rotation: odd turns
    // swap the x and z extents. Sizes below 1 keep that formula's result (a 0 extent gives 2).
    static engine::Vector3Int GetSize(int quarterTurns, engine::Vector3Int size);
};

}  // namespace game
