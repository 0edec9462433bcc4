#pragma once
// The navigation meshes the game walks on: built data added at a world pose, queried together.
// Handles name what was added; removing one twice, or a handle never added, does nothing.
// Answers are remembered by the exact bits of the question, so asking again (a still actor asks
// the same every step) is a look-up; they are forgotten whenever what is added changes.
// Process-wide state, main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

struct NavMeshInstance {
    uint32_t id = 0;  // 0 never names added data
    bool valid() const;
    bool operator==(const NavMeshInstance&) const = default;
};

class NavMesh {
public:
    // Adds built data placed at (position, rotation); null data logs and gives an invalid handle.
    static NavMeshInstance AddNavMeshData(std::shared_ptr<const NavMeshData> data, Vector3 position = {},
                                          Quaternion rotation = Quaternion::identity());
    static void RemoveNavMeshData(NavMeshInstance instance);
    static bool Contains(NavMeshInstance instance);

    // The nearest walkable point within radius of point over every added mesh, if any.
    static std::optional<Vector3> SamplePosition(Vector3 point, float radius);
    // Path corners on the added mesh nearest to from (see NavMeshData::FindPath); empty on failure.
    static std::vector<Vector3> FindPath(Vector3 from, Vector3 to);

    // Removes everything (tests).
    static void RemoveAll();
};

}  // namespace engine
