/*
 * Builds floor geometry in stages over plain values: boxes or outline tiles become PlanMash quads,
 * Assemble flattens quads into one set of arrays, and ToMesh turns the arrays into an engine mesh.
 * No stage keeps state, so the order follows from what each one takes. Both quad builders add the
 * same SurfaceOffset, so inner floor and outline lie level for cells of equal y.
 */
#include "level/floor/FloorMesh.h"

#include <string>

#include "engine/log/Log.h"

namespace game {

namespace {

// Half a cell on x and z leads from cell indexes to cell middles: a box from 0 to 2 has RCenter 1,
// so its centre lands on 1.5 and its size of 3 spans 0 to 3.
engine::Vector3 SurfaceOffset() { return {0.5f, FloorMesh::kSurfaceHeight, 0.5f}; }

}  // namespace

MeshArrays FloorMesh::Assemble(std::span<const PlanMash> quads) {
    MeshArrays arrays;
    arrays.vertices.reserve(quads.size() * 4);
    arrays.triangles.reserve(quads.size() * 6);
    arrays.uvs.reserve(quads.size() * 4);
    for (size_t k = 0; k < quads.size(); ++k) {
        const PlanMash& quad = quads[k];
        arrays.vertices.insert(arrays.vertices.end(), quad.vertices.begin(), quad.vertices.end());
        // A quad's own indexes run from 0 to 3, so they are moved past the corners already
        // appended: for k = 2 the triangle 1, 0, 3 becomes 9, 8, 11.
        for (uint32_t index : quad.tris) arrays.triangles.push_back(index + static_cast<uint32_t>(4 * k));
        arrays.uvs.insert(arrays.uvs.end(), quad.uvs.begin(), quad.uvs.end());
    }
    return arrays;
}

std::vector<PlanMash> FloorMesh::InnerQuads(std::span<const Rect3Int> rects) {
    std::vector<PlanMash> quads;
    quads.reserve(rects.size());
    for (const Rect3Int& rect : rects) {
        engine::Vector3Int size = rect.RSize();
        quads.push_back(PlanMash::Plain(rect.RCenter() + SurfaceOffset(), 0, static_cast<float>(size.x),
                                        static_cast<float>(size.z)));
    }
    return quads;
}

std::vector<PlanMash> FloorMesh::OutlineQuads(std::span<const OutLineInfor> tiles,
                                              std::span<const engine::AtlasRect> atlasRects) {
    std::vector<PlanMash> quads;
    quads.reserve(tiles.size());
    bool logged = false;
    for (const OutLineInfor& tile : tiles) {
        engine::AtlasRect rect;
        int index = tile.Tile();
        // A negative state leaves a remainder of zero or below, so the number is tested at both
        // ends before it indexes the span.
        if (index >= 0 && static_cast<size_t>(index) < atlasRects.size()) {
            rect = atlasRects[index];
        } else if (!logged) {
            engine::LogWarning("floor outline: tile " + std::to_string(index) + " has no atlas rectangle (" +
                               std::to_string(atlasRects.size()) + " packed); drawn blank");
            logged = true;
        }
        engine::Vector3 centre = static_cast<engine::Vector3>(tile.pos) + SurfaceOffset();
        quads.push_back(PlanMash::Atlas(centre, tile.QuarterTurns(), 1, 1, rect));
    }
    return quads;
}

std::shared_ptr<const engine::Mesh> FloorMesh::ToMesh(const MeshArrays& arrays, std::string name) {
    // The loop below reads uvs by vertex index, so a shorter uv list would be read past its end.
    if (arrays.uvs.size() != arrays.vertices.size()) {
        engine::LogError("floor mesh '" + name + "': " + std::to_string(arrays.uvs.size()) + " uvs for " +
                         std::to_string(arrays.vertices.size()) + " vertices");
        return nullptr;
    }
    std::vector<engine::MeshVertex> vertices(arrays.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = arrays.vertices[i];
        vertices[i].uv = arrays.uvs[i];
        // A zero normal asks the mesh to derive it from the faces, i.e. to recalculate normals.
        vertices[i].normal = engine::Vector3{0, 0, 0};
    }
    return engine::Mesh::Create(std::move(name), std::move(vertices), arrays.triangles);
}

}  // namespace game
