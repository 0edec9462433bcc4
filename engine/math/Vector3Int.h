/*
 * Integer cell coordinates with exact addition, subtraction and comparison, convertible to Vector3
 * for float work.
 */
#pragma once
// Three-component integer vector (grid cells).
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Explicit because floats hold integers exactly only up to 16777216 in size; larger
    // coordinates may be rounded.
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

}  // namespace engine
