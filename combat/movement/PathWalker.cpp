#include "combat/movement/PathWalker.h"

namespace game {

std::optional<engine::Vector3> PathWalker::Velocity(engine::Vector3 pos, float speed) {
    if (m_index < 0) m_index = 0;
    engine::Vector3 d;
    while (!Done()) {
        d = m_path[static_cast<size_t>(m_index)] - pos;
        if (d.sqrMagnitude() >= kArriveSqr) break;
        ++m_index;
    }
    if (Done()) return std::nullopt;
    engine::Vector3 v = d.normalized() * speed;
    // A zero step moves nothing, so it can never overshoot (and is never divided by).
    if ((v * m_step).sqrMagnitude() > d.sqrMagnitude()) v = d / m_step;
    return v;
}

}  // namespace game
