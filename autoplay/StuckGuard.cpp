#include "autoplay/StuckGuard.h"

#include <cmath>
#include <iterator>

namespace game {

engine::Vector2 StuckGuard::Direction(engine::Vector3 hero, engine::Vector2 wanted) {
    if (m_detourFrames > 0) {
        --m_detourFrames;
        m_anchor = hero;
        return m_detour;
    }
    const bool walking = std::abs(wanted.x) > 1e-4f || std::abs(wanted.y) > 1e-4f;
    // Progress is measured over a stretch of frames, not frame by frame: a body pressed into a
    // corner jitters back and forth without getting anywhere.
    if (!walking || m_walkFrames == 0) {
        m_anchor = hero;
        m_walkFrames = walking ? 1 : 0;
        return wanted;
    }
    if (++m_walkFrames < kStuckFrames) return wanted;
    const float dx = hero.x - m_anchor.x, dz = hero.z - m_anchor.z;
    m_walkFrames = 0;
    if (dx * dx + dz * dz >= kMinProgress * kMinProgress) return wanted;
    m_detourFrames = kDetourFrames;
    // A quarter turn left, then right, then back the way it came and the two back diagonals: a
    // body caught in a corner gets out by one of them.
    static constexpr float kTurns[] = {90, -90, 180, 135, -135};
    const float r = kTurns[m_detours++ % std::size(kTurns)] * 3.14159265f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    m_detour = {wanted.x * c - wanted.y * s, wanted.x * s + wanted.y * c};
    return m_detour;
}

}  // namespace game
