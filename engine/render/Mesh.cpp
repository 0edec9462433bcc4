/*
 * Checks and completes mesh data, builds the stock shapes and picks cheaper versions of a mesh for
 * drawing. Create takes a caller's triangles, while Primitive builds a shape once per type and
 * size and links its cuts from finest to coarsest. ForPixelRadius walks those links by size on
 * screen, and WithoutPicture gives a copy with seam vertices merged. Meshes are shared as const,
 * and the merged copy is made on first request.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {

namespace {

// Area-weighted face normals for the vertices that came without one.
void FillMissingNormals(std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    // Remembered apart from the vertices, since their normals stop being zero once faces are
    // added.
    std::vector<bool> missing(vertices.size());
    bool any = false;
    for (size_t i = 0; i < vertices.size(); ++i) any |= missing[i] = vertices[i].normal.sqrMagnitude() == 0;
    if (!any) return;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]].position;
        // The cross product is twice the triangle's area long, which gives the weighting: a right
        // triangle with legs 2 and 3 adds length 6, one with legs 1 and 1 adds 1.
        Vector3 n = Vector3::Cross(vertices[indices[t + 1]].position - a, vertices[indices[t + 2]].position - a);
        for (int k = 0; k < 3; ++k)
            if (missing[indices[t + k]]) vertices[indices[t + k]].normal += n;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!missing[i]) continue;
        Vector3 n = vertices[i].normal.normalized();
        // Up stands in where no triangle uses the vertex or its faces cancel out.
        vertices[i].normal = n.sqrMagnitude() > 0 ? n : Vector3::up();
    }
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return "Box";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Quad: return "Quad";
    }
    // Reached only by a value outside the enum.
    return "Box";
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : m_name(std::move(name)), m_vertices(std::move(vertices)), m_indices(std::move(indices)) {
    // Measured from the mesh's origin, not its centre: a farthest vertex at (3, 4, 0) gives 5, and
    // no vertices give 0.
    float sq = 0;
    for (const MeshVertex& v : m_vertices) sq = std::max(sq, v.position.sqrMagnitude());
    m_radius = std::sqrt(sq);
}

// Returns a reference to self or to a link in its chain, so it must not outlive self. A coarser
// cut is taken while it strays by less than a pixel: at pixel radius 20, 12 sides stray 0.68 and
// are accepted, 6 sides stray 2.68 and are not.
const std::shared_ptr<const Mesh>& Mesh::ForPixelRadius(const std::shared_ptr<const Mesh>& self, float pixelRadius) const {
    const std::shared_ptr<const Mesh>* best = &self;
    // A polygon of n sides strays from its circle by r (1 - cos(pi / n)).
    while ((*best)->m_coarser &&
           pixelRadius * (1 - std::cos(Mathf::PI / static_cast<float>((*best)->m_coarser->m_segments))) < 1.0f)
        best = &(*best)->m_coarser;
    return *best;
}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, std::vector<MeshVertex> vertices,
                                         std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        LogError("mesh '" + name + "': index count " + std::to_string(indices.size()) + " is not a multiple of 3");
        return nullptr;
    }
    for (uint32_t i : indices) {
        if (i >= vertices.size()) {
            LogError("mesh '" + name + "': index " + std::to_string(i) + " is past its " +
                     std::to_string(vertices.size()) + " vertices");
            return nullptr;
        }
    }
    // Must follow the checks above, as it uses the indices without testing them.
    FillMissingNormals(vertices, indices);
    return std::shared_ptr<const Mesh>(new Mesh(std::move(name), std::move(vertices), std::move(indices)));
}

namespace {

constexpr float kCoarseExtent = 0.5f;

}  // namespace

// Vertices whose position, normal and colour agree to within this are one (a seam's two copies
// differ by the rounding of sin(2 pi)).
constexpr float kWeldStep = 1e-5f;

// Texture coordinates are left out of the key, so a seam's copies merge and keep the first one's;
// the result suits only drawing without a picture.
std::shared_ptr<const Mesh> Mesh::Welded(const Mesh& mesh) {
    // Compares by rounded step, so 0 and -1.7e-7 both give 0, while 1.4e-5 and 1.6e-5 give 1 and
    // 2.
    auto step = [](float v) { return static_cast<long>(std::lround(v / kWeldStep)); };
    std::map<std::array<long, 10>, uint32_t> seen;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> remap(mesh.m_vertices.size());
    for (size_t i = 0; i < mesh.m_vertices.size(); ++i) {
        const MeshVertex& v = mesh.m_vertices[i];
        const std::array<long, 10> key{step(v.position.x), step(v.position.y), step(v.position.z), step(v.normal.x),
                                       step(v.normal.y),   step(v.normal.z),   step(v.color.r),    step(v.color.g),
                                       step(v.color.b),    step(v.color.a)};
        // Takes the next free index only if the key is new. Vertices A, B, A become A, B with
        // remap 0, 1, 0.
        auto [it, added] = seen.emplace(key, static_cast<uint32_t>(vertices.size()));
        if (added) vertices.push_back(v);
        remap[i] = it->second;
    }
    // Null tells WithoutPicture that nothing merged, so it returns the mesh itself.
    if (vertices.size() == mesh.m_vertices.size()) return nullptr;
    std::vector<uint32_t> indices;
    indices.reserve(mesh.m_indices.size());
    for (uint32_t i : mesh.m_indices) indices.push_back(remap[i]);
    return std::shared_ptr<const Mesh>(new Mesh(mesh.m_name, std::move(vertices), std::move(indices)));
}

const std::shared_ptr<const Mesh>& Mesh::WithoutPicture(const std::shared_ptr<const Mesh>& self) const {
    if (!m_weldable) return self;
    // The mesh may be shared between threads: one builds the copy while others wait here.
    std::call_once(m_weldOnce, [this] { m_welded = Welded(*this); });
    return m_welded ? m_welded : self;
}

std::shared_ptr<const Mesh> Mesh::Disc(const primitives::Detail& detail, float diameter) {
    primitives::Geometry g = primitives::Disc(detail);
    // Done before the Mesh is constructed, which measures the radius. An even scale leaves normals
    // as they are.
    for (MeshVertex& v : g.vertices) v.position = v.position * diameter;
    auto disc = std::shared_ptr<Mesh>(new Mesh("Disc", std::move(g.vertices), std::move(g.indices)));
    disc->m_segments = detail.segments;
    return disc;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type, Vector3 size) {
    static std::mutex mutex;
    static std::map<std::tuple<int, float, float, float>, std::shared_ptr<const Mesh>> cache;
    // Held through the build, so two threads never make the same shape twice. The cache keeps each
    // shape it makes until the program ends.
    std::lock_guard lock(mutex);
    auto key = std::make_tuple(static_cast<int>(type), size.x, size.y, size.z);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Shapes no larger than half a unit get the coarse cut at most: on screen they cover a few
    // pixels, and a busy scene draws thousands of them.
    const float extent = std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    const bool curved = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
    std::vector<primitives::Detail> cuts;
    if (curved) {
        for (const primitives::Detail& d : primitives::kCuts)
            if (extent > kCoarseExtent || d.segments <= primitives::kCoarse.segments) cuts.push_back(d);
    } else {
        // Flat shapes get a single cut with no coarser link, so ForPixelRadius returns them
        // unchanged.
        cuts.push_back(extent > kCoarseExtent ? primitives::Detail{} : primitives::kCoarse);
    }
    // Made coarsest first, so each cut can hold the next coarser one.
    std::shared_ptr<const Mesh> mesh;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        primitives::Geometry g = primitives::Build(type, *it);
        if (size != Vector3::one()) {
            // Normals scale by the inverse of the size, so non-uniform sizes still light correctly.
            Vector3 inv{size.x != 0 ? 1 / size.x : 0, size.y != 0 ? 1 / size.y : 0, size.z != 0 ? 1 / size.z : 0};
            for (MeshVertex& v : g.vertices) {
                v.position = Vector3::Scale(v.position, size);
                Vector3 n = Vector3::Scale(v.normal, inv).normalized();
                // A normal along a flattened axis comes out as zero and keeps its old value: size
                // (1, 0, 1) turns (0, 1, 0) into nothing.
                v.normal = n.sqrMagnitude() > 0 ? n : v.normal;
            }
        }
        auto cut = std::shared_ptr<Mesh>(new Mesh(PrimitiveName(type), std::move(g.vertices), std::move(g.indices)));
        if (curved) {
            cut->m_segments = it->segments;
            cut->m_weldable = true;
        }
        // Only an evenly sized sphere has the same circular outline from every side.
        if (type == PrimitiveType::Sphere && size.x == size.y && size.x == size.z) cut->m_disc = Disc(*it, size.x);
        // The mesh from the previous round, null at first, becomes this cut's coarser link. The
        // loop ends on the finest cut, which keeps the rest alive.
        cut->m_coarser = std::move(mesh);
        mesh = std::move(cut);
    }
    cache.emplace(key, mesh);
    return mesh;
}

}  // namespace engine
