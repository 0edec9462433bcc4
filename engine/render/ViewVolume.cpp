#include "engine/render/ViewVolume.h"

#include <cmath>
#include <initializer_list>

namespace engine {

// A clip-space point is shown when -w <= x, y, z <= w; each side is a plane in world space made
// of the matrix's last row plus or minus one of the others.
ViewVolume::ViewVolume(const Matrix4x4& m) {
    int i = 0;
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
            float d = m(3, 3) + sign * m(row, 3);
            const float length = n.magnitude();
            if (length > 0) {
                n = n / length;
                d /= length;
            }
            m_planes[i++] = {n, d};
        }
}

bool ViewVolume::Outside(Vector3 centre, float radius) const {
    for (const Plane& p : m_planes)
        if (Vector3::Dot(p.normal, centre) + p.offset < -radius) return true;
    return false;
}

float ViewVolume::BoundingRadius(float meshRadius, const Matrix4x4& model) {
    // The Frobenius norm of the 3 x 3 is at least its largest stretch in any direction.
    float sum = 0;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) sum += model(row, col) * model(row, col);
    return meshRadius * std::sqrt(sum);
}

}  // namespace engine
