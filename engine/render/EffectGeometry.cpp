/*
 * Appends quads to the vertex and index lists of one effect, two triangles each.
 */
#include "engine/render/EffectGeometry.h"

namespace engine {

void EffectGeometry::AddBillboard(Vector3 centre, Vector3 right, Vector3 up, float half, Color color) {
    // Indices count from the vertices already there: with 4 present, the triangles are 4 5 6 and 5
    // 7 6.
    auto base = static_cast<uint32_t>(vertices.size());
    Vector3 r = right * half, u = up * half;
    Vector3 n = Vector3::Cross(up, right);  // towards the camera
    vertices.push_back({centre - r - u, n, {0, 0}, color});
    vertices.push_back({centre - r + u, n, {0, 1}, color});
    vertices.push_back({centre + r - u, n, {1, 0}, color});
    vertices.push_back({centre + r + u, n, {1, 1}, color});
    for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(base + i);
}

}  // namespace engine
