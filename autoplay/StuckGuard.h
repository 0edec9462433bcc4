#pragma once
// Gets the hero unstuck: a walk the navigation mesh allows can still catch the hero's body on a
// corner of the scenery, and then the same keys would be held for ever. When the hero has asked to
// walk but hardly moved for a while, it steps aside for a moment: a quarter turn one way, the next
// time the other, then back and to the back diagonals.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class StuckGuard {
public:
    static constexpr int kStuckFrames = 20;      // the stretch of walking over which progress is measured
    static constexpr float kMinProgress = 0.25f; // ground distance over that stretch that counts as moving
    static constexpr int kDetourFrames = 24;     // how long the step aside lasts

    // The direction to walk this frame, given where the hero stands and where it wants to go.
    engine::Vector2 Direction(engine::Vector3 hero, engine::Vector2 wanted);

private:
    engine::Vector3 m_anchor;  // where the hero stood when the stretch began
    int m_walkFrames = 0;      // frames walked in this stretch; 0 while standing
    int m_detourFrames = 0;
    int m_detours = 0;
    engine::Vector2 m_detour;
};

}  // namespace game
