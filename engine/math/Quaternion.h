/*
 * Builds rotations from an axis, Euler angles or a direction, chains them, applies them to vectors
 * and blends between them. In a product the right-hand rotation acts first. The vector product,
 * Inverse and the angle functions rely on unit length, which the plain constructor and the product
 * do not enforce, so long chains of products should pass through normalized.
 */
#pragma once
// Unit quaternion rotations. Euler angles are degrees applied z, then x, then y; a positive
// angle about +y turns +z towards +x.
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        // A quaternion stores half the angle, here converted to radians: 90 degrees about +y gives
        // y and w of about 0.707.
        float h = degrees * 0.5f * 0.017453292f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Rotation whose forward (+z) points along forward and whose up is as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() < 1e-12f) return identity();
        Vector3 r = Vector3::Cross(up, f);
        // Forward is parallel to up, so the cross product vanished; +z stands in to give a usable
        // right vector when up is the default +y.
        if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::forward(), f);
        r = r.normalized();
        Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f form the rotation matrix.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch takes the square root for a component that is large enough to divide by,
        // which avoids dividing by nearly zero. For the identity matrix the trace is 3, s is 4 and
        // w is 1.
        if (trace > 0) {
            float s = std::sqrt(trace + 1.0f) * 2;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        // Equivalent to q * v * inverse(q) for a unit quaternion, but needs only two cross
        // products.
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components exactly, so q and -q differ here although they turn vectors identically.
    bool operator==(const Quaternion&) const = default;

    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A length near zero has no usable direction, so it becomes the identity.
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }
    // Negating the vector part inverts only a unit quaternion; no division by the length is made.
    Quaternion Inverse() const { return Quaternion{-x, -y, -z, w}; }

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle between two rotations in degrees.
    static float Angle(const Quaternion& a, const Quaternion& b) {
        // q and -q are the same rotation, so the sign of the dot product is dropped.
        float d = std::fabs(Dot(a, b));
        d = d > 1 ? 1 : d;
        // Rotations closer than roughly 0.16 degrees count as equal, which also makes
        // RotateTowards finish on its target.
        return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * 57.29578f;
    }
    static Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        float c = Dot(a, b);
        // Flipping b to the same side as a makes the blend take the shorter way round.
        if (c < 0) { b = {-b.x, -b.y, -b.z, -b.w}; c = -c; }
        // For nearly equal rotations sin(th) approaches zero, so a normalised linear blend
        // replaces the division below.
        if (c > 0.9995f)
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
                .normalized();
        float th = std::acos(c), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
        float ang = Angle(from, to);
        if (ang <= maxDegrees || ang == 0) return to;
        // Turns the step limit into a fraction of the whole: 30 degrees out of 90 gives t = 1/3.
        return Slerp(from, to, maxDegrees / ang);
    }
    // Euler angles in degrees (x pitch, y yaw, z roll), each in [0, 360).
    Vector3 eulerAngles() const {
        float sinx = 2 * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
        float ex = std::asin(sinx);
        float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
        float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
        auto wrap = [](float rad) {
            float d = rad * 57.29578f;
            while (d < 0) d += 360.0f;
            while (d >= 360.0f) d -= 360.0f;
            return d;
        };
        // Pitch comes from asin, so it lies within 90 degrees of level, and -30 reads as 330.
        // Angles given to Euler may therefore come back as a different set.
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

}  // namespace engine
