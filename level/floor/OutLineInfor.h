#pragma once
// One outline tile of a floor: its cell and state = tile type + 10 x quarter turns (tile 1 outer
// corner, 2 straight edge, 3 inner corner; the tile number is also its atlas rectangle).
#include "engine/math/Vector3Int.h"

namespace game {

struct OutLineInfor {
    engine::Vector3Int pos;
    int state = 0;

    int Tile() const { return state % 10; }
    int QuarterTurns() const { return state / 10; }
    bool operator==(const OutLineInfor&) const = default;
};

}  // namespace game
