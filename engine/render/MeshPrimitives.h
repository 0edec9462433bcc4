#pragma once
// Builders of the unit primitives (internal to engine/render).
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::primitives {

inline constexpr int kSegments = 24;  // around the y axis
inline constexpr int kRings = 16;     // pole to pole on a sphere (even, so a capsule splits at the equator)

struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// How finely curved primitives are cut: segments around the axis, rings pole to pole (even).
struct Detail {
    int segments = kSegments;
    int rings = kRings;
};
// Small shapes (bullets, eyes, coins) look the same with far fewer triangles.
inline constexpr Detail kCoarse{12, 8};
// For shapes a few pixels across on screen.
inline constexpr Detail kTiny{6, 4};
// For dots: four sides around, one ring at the middle (a sphere becomes an octahedron).
inline constexpr Detail kDot{4, 2};
// Every cut a curved primitive carries, finest first. Between the named ones are steps that let
// a shape take the coarsest cut whose outline still strays by less than a pixel at its size. Each
// has at least half as many rings as segments, so its rings stray no further than its segments.
inline constexpr Detail kCuts[] = {Detail{}, {16, 8}, kCoarse, {10, 6}, {8, 4}, kTiny, kDot};

Geometry Build(PrimitiveType type, const Detail& detail = {});
// A flat disc of diameter 1 in the xz plane, facing +y: the polygon of the detail's segments.
Geometry Disc(const Detail& detail);

}  // namespace engine::primitives
