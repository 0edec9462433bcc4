#pragma once
// A 2D affine map (rotation, scale, shear, translation) between canvas element spaces:
// x' = a x + c y + tx, y' = b x + d y + ty. Built from a Transform's local pose; a rotation about
// an axis other than z is flattened onto the canvas plane.
#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Child space to parent space for a transform's local pose.
    static Affine2D FromLocalPose(const Transform& t) {
        Vector3 p = t.localPosition();
        Vector3 s = t.localScale();
        Quaternion q = t.localRotation();
        if (q.x == 0 && q.y == 0 && q.z == 0) return {s.x, 0, 0, s.y, p.x, p.y};
        Vector3 ax = q * Vector3{s.x, 0, 0};
        Vector3 ay = q * Vector3{0, s.y, 0};
        return {ax.x, ax.y, ay.x, ay.y, p.x, p.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This after o: (this * o)(p) = this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False (out untouched) when the map collapses the plane (a zero scale).
    bool Invert(Affine2D& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
};

}  // namespace engine
