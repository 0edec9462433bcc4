#pragma once
// Walks a navigation path one logic step at a time: the corner being walked to, and the velocity
// that reaches it without overshooting. Owned by the effect that plans the path.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class PathWalker {
public:
    // A corner closer than this (0.1 units) counts as reached.
    static constexpr float kArriveSqr = 0.01f;

    // step is the logic step length in seconds.
    void SetStep(float step) { m_step = step; }
    void Clear() {
        m_path.clear();
        m_index = 0;
    }
    // Walks corners from index (0 is normally the start point itself).
    void SetPath(std::vector<engine::Vector3> path, int index) {
        m_path = std::move(path);
        m_index = index;
    }
    void SetIndex(int index) { m_index = index; }

    // Moves past the corners already reached from pos, then answers the velocity towards the
    // next one at speed, cut to d / step when a full step would pass the corner. Nothing once
    // no corner is left.
    std::optional<engine::Vector3> Velocity(engine::Vector3 pos, float speed);

    bool Done() const { return m_index < 0 || m_index >= static_cast<int>(m_path.size()); }
    const std::vector<engine::Vector3>& Path() const { return m_path; }
    int Index() const { return m_index; }

private:
    std::vector<engine::Vector3> m_path;
    int m_index = 0;
    float m_step = 0;
};

}  // namespace game
