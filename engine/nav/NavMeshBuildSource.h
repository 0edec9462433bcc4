#pragma once
// One piece of geometry a navigation mesh is built from: a box, or a triangle mesh, placed by a
// position, rotation and scale, with the area its surfaces get.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Area numbers; other values up to kMaxArea are walkable areas of their own.
namespace NavArea {
inline constexpr int kWalkable = 0;
inline constexpr int kNotWalkable = 1;  // blocks whatever lies within its volume
inline constexpr int kMaxArea = 31;
}  // namespace NavArea

struct NavMeshBuildSource {
    enum class Shape { Box, Mesh };
    Shape shape = Shape::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    Vector3 size = Vector3::one();  // box: full size before scale
    // Mesh: vertices in the source's local space and three indices per triangle; front faces wind
    // clockwise seen from the front, and only front faces steep at most agentSlope are walkable.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    int area = NavArea::kWalkable;

    static NavMeshBuildSource Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity(),
                                  int area = NavArea::kWalkable) {
        NavMeshBuildSource s;
        s.position = center;
        s.size = size;
        s.rotation = rotation;
        s.area = area;
        return s;
    }
};

}  // namespace engine
