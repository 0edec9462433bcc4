/*
 * Composes world matrices by recursing up the parent chain, and expands the 3 x 3 determinant from
 * column-major elements.
 */
#include "engine/render/RenderMath.h"

#include "engine/object/Transform.h"

namespace engine::rmath {

Matrix4x4 LocalToWorld(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation().normalized(), t.localScale());
    // The parent stands on the left, so its transform applies after the local one.
    return t.parent() ? LocalToWorld(*t.parent()) * local : local;
}

float Determinant3(const Matrix4x4& mat) {
    const float* m = mat.m;
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

}  // namespace engine::rmath
