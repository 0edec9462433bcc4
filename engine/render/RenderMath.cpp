#include "engine/render/RenderMath.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine::rmath {

Matrix4x4 LocalToWorld(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation().normalized(), t.localScale());
    return t.parent() ? LocalToWorld(*t.parent()) * local : local;
}

float Determinant3(const Matrix4x4& mat) {
    const float* m = mat.m;
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

NormalMatrix3 NormalMatrix(const Matrix4x4& mat) {
    const float* m = mat.m;
    // a = upper 3 x 3 with row-major names for readability.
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
