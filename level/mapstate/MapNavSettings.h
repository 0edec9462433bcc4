#pragma once
// How the level builds a map's navigation mesh: the agent the mesh is made for, the two areas the
// map's sources use, and the box of world space a map may occupy. The level entity, and with it
// every map root, sits at the world origin, so the bounds and the sources share one space.
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"

namespace game {

struct MapNavSettings {
    static constexpr int kWalkableArea = engine::NavArea::kWalkable;
    static constexpr int kNotWalkableArea = engine::NavArea::kNotWalkable;

    // Parts of a map beyond 100 units from the origin along x or z, or beyond 2 units above or
    // below it, get no navigation mesh.
    static constexpr engine::Vector3 kBoundsCenter{0, 0, 0};
    static constexpr engine::Vector3 kBoundsSize{200, 4, 200};

    // The hero and the monsters share one agent: half a cell wide, two cells tall.
    static engine::NavMeshBuildSettings Agent() {
        engine::NavMeshBuildSettings s;
        s.agentRadius = 0.5f;
        s.agentHeight = 2.0f;
        s.agentClimb = 0.4f;
        s.agentSlope = 45.0f;
        s.voxelSize = 0.25f;
        s.minRegionArea = 2.0f;
        return s;
    }
};

}  // namespace game
