#include "engine/render/MeshPrimitives.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::primitives {

namespace {

// A flat square face. With u = Cross(n, v) the corners (-u-v, -u+v, +u-v) wind clockwise seen
// along -n, which is the front side.
void AddFace(Geometry& g, Vector3 centre, Vector3 n, Vector3 v, float half) {
    Vector3 u = Vector3::Cross(n, v);
    auto base = static_cast<uint32_t>(g.vertices.size());
    Vector3 corners[4] = {centre - u * half - v * half, centre - u * half + v * half, centre + u * half - v * half,
                          centre + u * half + v * half};
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) g.vertices.push_back({corners[i], n, uvs[i], Color::white()});
    for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) g.indices.push_back(base + i);
}

struct Ring {
    float y;       // height of the ring
    float radius;  // distance from the axis
    float ny;      // normal: ny along y, nr away from the axis
    float nr;
    float v;       // texture row
};

// A surface of revolution through rings ordered from top to bottom. A ring of radius 0 is a pole:
// its band makes one triangle per segment instead of two.
void AddRevolution(Geometry& g, const std::vector<Ring>& rings, const Detail& d) {
    auto base = static_cast<uint32_t>(g.vertices.size());
    for (const Ring& r : rings) {
        for (int j = 0; j <= d.segments; ++j) {
            float theta = 2 * Mathf::PI * j / d.segments;
            float s = std::sin(theta), c = std::cos(theta);
            Vector3 p{r.radius * s, r.y, r.radius * c};
            Vector3 n = Vector3{r.nr * s, r.ny, r.nr * c}.normalized();
            g.vertices.push_back({p, n, {static_cast<float>(j) / d.segments, r.v}, Color::white()});
        }
    }
    const uint32_t row = d.segments + 1;
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        for (uint32_t j = 0; j < d.segments; ++j) {
            uint32_t up = base + static_cast<uint32_t>(k) * row + j, down = up + row;
            if (rings[k].radius > 0) g.indices.insert(g.indices.end(), {up, down, up + 1});
            if (rings[k + 1].radius > 0) g.indices.insert(g.indices.end(), {up + 1, down, down + 1});
        }
    }
}

// Sphere rings first..last (0 is the top pole), shifted by yOffset (the capsule's halves).
void AppendSphereRings(std::vector<Ring>& out, int first, int last, float yOffset, const Detail& d) {
    for (int i = first; i <= last; ++i) {
        float phi = Mathf::PI * i / d.rings;
        float ny = std::cos(phi), nr = std::sin(phi);
        if (i == 0 || i == d.rings) nr = 0;  // exact poles
        out.push_back({0.5f * ny + yOffset, 0.5f * nr, ny, nr, 1.0f - static_cast<float>(i) / d.rings});
    }
}

void AddDisc(Geometry& g, float y, bool up, const Detail& d) {
    auto centre = static_cast<uint32_t>(g.vertices.size());
    Vector3 n{0, up ? 1.0f : -1.0f, 0};
    g.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}, Color::white()});
    for (int j = 0; j <= d.segments; ++j) {
        float theta = 2 * Mathf::PI * j / d.segments;
        float s = std::sin(theta), c = std::cos(theta);
        g.vertices.push_back({{0.5f * s, y, 0.5f * c}, n, {0.5f + 0.5f * s, 0.5f + 0.5f * c}, Color::white()});
    }
    for (uint32_t j = 0; j < d.segments; ++j) {
        uint32_t a = centre + 1 + j;
        if (up)
            g.indices.insert(g.indices.end(), {centre, a, a + 1});
        else
            g.indices.insert(g.indices.end(), {centre, a + 1, a});
    }
}

Geometry Box() {
    Geometry g;
    AddFace(g, {0, 0, -0.5f}, {0, 0, -1}, {0, 1, 0}, 0.5f);
    AddFace(g, {0, 0, 0.5f}, {0, 0, 1}, {0, 1, 0}, 0.5f);
    AddFace(g, {-0.5f, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 0.5f);
    AddFace(g, {0.5f, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.5f);
    AddFace(g, {0, 0.5f, 0}, {0, 1, 0}, {0, 0, 1}, 0.5f);
    AddFace(g, {0, -0.5f, 0}, {0, -1, 0}, {0, 0, -1}, 0.5f);
    return g;
}

Geometry Sphere(const Detail& d) {
    std::vector<Ring> rings;
    AppendSphereRings(rings, 0, d.rings, 0, d);
    Geometry g;
    AddRevolution(g, rings, d);
    return g;
}

Geometry Capsule(const Detail& d) {
    std::vector<Ring> rings;
    AppendSphereRings(rings, 0, d.rings / 2, 0.5f, d);      // top half, centre at y 0.5
    AppendSphereRings(rings, d.rings / 2, d.rings, -0.5f, d);  // bottom half, centre at y -0.5
    Geometry g;
    AddRevolution(g, rings, d);  // the band between the two equators is the straight part
    return g;
}

Geometry Cylinder(const Detail& d) {
    Geometry g;
    AddRevolution(g, {{1, 0.5f, 0, 1, 1}, {-1, 0.5f, 0, 1, 0}}, d);
    AddDisc(g, 1, true, d);
    AddDisc(g, -1, false, d);
    return g;
}

Geometry Quad() {
    Geometry g;
    AddFace(g, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f);
    return g;
}

}  // namespace

// A polygon fanned from its first corner: no centre vertex and two triangles fewer than a disc
// fanned from its centre, for the same outline.
Geometry Disc(const Detail& d) {
    Geometry g;
    const Vector3 n{0, 1, 0};
    for (int j = 0; j < d.segments; ++j) {
        float theta = 2 * Mathf::PI * j / d.segments;
        float s = std::sin(theta), c = std::cos(theta);
        g.vertices.push_back({{0.5f * s, 0, 0.5f * c}, n, {0.5f + 0.5f * s, 0.5f + 0.5f * c}, Color::white()});
    }
    for (uint32_t j = 1; j + 1 < static_cast<uint32_t>(d.segments); ++j) g.indices.insert(g.indices.end(), {0, j, j + 1});
    return g;
}

Geometry Build(PrimitiveType type, const Detail& d) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Sphere: return Sphere(d);
        case PrimitiveType::Capsule: return Capsule(d);
        case PrimitiveType::Cylinder: return Cylinder(d);
        case PrimitiveType::Quad: return Quad();
    }
    return Box();
}

}  // namespace engine::primitives
