#pragma once
// Turns merged floor boxes and outline tiles into mesh arrays (vertices, triangle indexes,
// texture coordinates), and the arrays into an engine mesh. Pure functions over plain values.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureAtlas.h"
#include "level/floor/OutLineInfor.h"
#include "level/floor/PlanMash.h"
#include "level/floor/Rect3Int.h"

namespace game {

struct MeshArrays {
    std::vector<engine::Vector3> vertices;
    std::vector<uint32_t> triangles;  // sub-mesh 0
    std::vector<engine::Vector2> uvs;  // channel 0, one per vertex
};

class FloorMesh {
public:
    // Height of the floor surface above its layer's base.
    static constexpr float kSurfaceHeight = 0.05f;

    // Appends the quads in order; quad k's indexes are offset by 4k.
    static MeshArrays Assemble(std::span<const PlanMash> quads);
    // One plain quad per box, in list order: centre RCenter + (0.5, 0.05, 0.5), size RSize on x
    // and z, so a box covers exactly its cells.
    static std::vector<PlanMash> InnerQuads(std::span<const Rect3Int> rects);
    // One 1 x 1 atlas quad per tile, in list order, centred on its cell's surface and turned by
    // its quarter turns, showing the atlas rectangle of its tile number. A tile number without a
    // rectangle logs once and shows an empty rectangle.
    static std::vector<PlanMash> OutlineQuads(std::span<const OutLineInfor> tiles,
                                              std::span<const engine::AtlasRect> atlasRects);
    // An engine mesh of the arrays with normals recalculated from the triangles; null (logged)
    // when the arrays disagree (uv count, an index past the vertices).
    static std::shared_ptr<const engine::Mesh> ToMesh(const MeshArrays& arrays, std::string name);
};

}  // namespace game
