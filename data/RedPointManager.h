#pragma once
// The red-point manager: re-evaluates the dots of a red-point type when something they depend on
// changed. This is the stand-in until the red points are built: it has the manager's interface
// and only counts the refreshes asked for; no dot is shown.
#include <array>
#include <cstddef>

#include "data/RedPointType.h"

namespace engine {
class SceneObject;
}

namespace game {

class RedPointManager {
public:
    static RedPointManager& GetIns();

    // Re-evaluates every dot registered for the type against obj (the dot's page when null).
    void RefreshRedPointState(RedPointType redpointtype, engine::SceneObject* obj = nullptr);

    // How often a type was refreshed since the last reset.
    int RefreshCount(RedPointType type) const;
    void ResetCounts() { m_refreshes.fill(0); }

private:
    std::array<int, 12> m_refreshes{};
};

}  // namespace game
