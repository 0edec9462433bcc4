#pragma once
// Triangle geometry shared by renderers: vertices with normal, uv and colour, three indices per
// triangle. Front faces wind clockwise seen from the front (left-handed world). A mesh does not
// change once made, so the backends may cache its GPU copy by pointer.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace primitives {
struct Detail;
}  // namespace primitives

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;  // (0, 0) is the bottom left of a picture
    Color color;
};

// Unit primitives, centred on the origin: box 1 x 1 x 1; sphere of diameter 1; capsule and
// cylinder of radius 0.5 and height 2 along y; quad 1 x 1 in the xy plane facing -z.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad };

class Mesh {
public:
    // Null (with a log line naming the mesh) when the index count is not a multiple of three or
    // an index is out of range. Vertices given a zero normal get the normal of their faces.
    static std::shared_ptr<const Mesh> Create(std::string name, std::vector<MeshVertex> vertices,
                                              std::vector<uint32_t> indices);
    // Generated on first use and shared; a size other than (1, 1, 1) is a scaled copy, also shared.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type, Vector3 size = Vector3::one());

    const std::string& name() const { return m_name; }
    const std::vector<MeshVertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    // Distance of the farthest vertex from the origin.
    float radius() const { return m_radius; }

    // The cut of this shape to draw where its radius covers pixelRadius pixels on screen: a curved
    // primitive drawn small switches to a coarser cut of itself once the coarser outline strays
    // from the true one by less than a pixel. Every other mesh answers itself.
    const std::shared_ptr<const Mesh>& ForPixelRadius(const std::shared_ptr<const Mesh>& self, float pixelRadius) const;

    // A cut of an evenly sized sphere, drawn in one flat colour, shows nothing but its outline; this
    // disc of the same radius and sides (in the xz plane, facing +y), turned to face the eye, shows
    // the same outline with a fraction of the triangles. Null for every other mesh.
    const std::shared_ptr<const Mesh>& outlineDisc() const { return m_disc; }

    // The mesh to draw without a picture: a curved primitive's cut with the vertices that differ
    // only in texture coordinates (along its seam and at its poles) made one, so fewer vertices are
    // shaded for the same triangles. Every other mesh answers itself.
    // Welded on first use: a run that draws nothing never asks.
    const std::shared_ptr<const Mesh>& WithoutPicture(const std::shared_ptr<const Mesh>& self) const;

private:
    static std::shared_ptr<const Mesh> Disc(const primitives::Detail& detail, float diameter);
    static std::shared_ptr<const Mesh> Welded(const Mesh& mesh);
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    std::string m_name;
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    float m_radius = 0;
    // Curved primitives: segments around their axis, and the next coarser cut (null for none).
    int m_segments = 0;
    std::shared_ptr<const Mesh> m_coarser;
    std::shared_ptr<const Mesh> m_disc;
    bool m_weldable = false;  // a curved primitive's cut
    mutable std::once_flag m_weldOnce;
    mutable std::shared_ptr<const Mesh> m_welded;
};

}  // namespace engine
