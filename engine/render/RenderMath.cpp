#include "engine/render/RenderMath.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine::rmath {

RenderMatrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

RenderMatrix Multiply(const RenderMatrix& a, const RenderMatrix& b) {
    RenderMatrix r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = s;
        }
    return r;
}

RenderMatrix TRS(Vector3 p, Quaternion q, Vector3 s) {
    q = q.normalized();
    float x = q.x, y = q.y, z = q.z, w = q.w;
    // Columns are the rotated axes, each scaled.
    Vector3 cx{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    Vector3 cy{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    Vector3 cz{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    cx *= s.x;
    cy *= s.y;
    cz *= s.z;
    return {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, p.x, p.y, p.z, 1};
}

RenderMatrix LocalToWorld(const Transform& t) {
    RenderMatrix local = TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? Multiply(LocalToWorld(*t.parent()), local) : local;
}

Vector3 TransformPoint(const RenderMatrix& m, Vector3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

RenderMatrix3 NormalMatrix(const RenderMatrix& m) {
    // a = upper 3 x 3, row-major names for readability.
    float a00 = m[0], a01 = m[4], a02 = m[8];
    float a10 = m[1], a11 = m[5], a12 = m[9];
    float a20 = m[2], a21 = m[6], a22 = m[10];
    float c00 = a11 * a22 - a12 * a21, c01 = a12 * a20 - a10 * a22, c02 = a10 * a21 - a11 * a20;
    float c10 = a02 * a21 - a01 * a22, c11 = a00 * a22 - a02 * a20, c12 = a01 * a20 - a00 * a21;
    float c20 = a01 * a12 - a02 * a11, c21 = a02 * a10 - a00 * a12, c22 = a00 * a11 - a01 * a10;
    float det = a00 * c00 + a01 * c01 + a02 * c02;
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float inv = 1 / det;
    // The inverse transpose is the cofactor matrix over the determinant; stored column-major.
    return {c00 * inv, c10 * inv, c20 * inv, c01 * inv, c11 * inv, c21 * inv, c02 * inv, c12 * inv, c22 * inv};
}

}  // namespace engine::rmath
