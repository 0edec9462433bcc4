#pragma once
// The movement keys that walk the hero in a world direction: the keyboard steers relative to the
// camera's heading, so the wanted direction is turned back by that heading and rounded to one of
// the eight directions the four keys can make.
#include "engine/math/Vector2.h"

namespace game {

struct MoveKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    // The keys for a world (x, z) direction seen from a camera heading (degrees about the
    // vertical); none for a zero direction.
    static MoveKeys For(engine::Vector2 worldDir, float cameraHeadingDegrees);
    // Holds exactly these keys (W A S D) on the keyboard.
    void Apply() const;

    bool operator==(const MoveKeys&) const = default;
};

}  // namespace game
