#pragma once
// The vertices a graphic draws, in its own local space (canvas units, relative to its pivot, y up),
// and the triangles over them. Texture coordinates run the same way as positions: (0, 0) is the
// picture's bottom-left corner; the draw list turns them into the picture's row order. Graphics
// fill a mesh when their look changes; the canvas maps it to the screen when it builds the list.
#include <cstdint>
#include <vector>

#include "engine/ui/UIDrawList.h"

namespace engine {

class UIMesh {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    // Returns the new vertex's index.
    uint32_t AddVertex(Vector2 position, Color color, Vector2 uv = {}) {
        m_vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(m_vertices.size() - 1);
    }
    // Indices past the vertex count are dropped when the mesh is drawn.
    void AddTriangle(uint32_t i0, uint32_t i1, uint32_t i2) {
        m_indices.push_back(i0);
        m_indices.push_back(i1);
        m_indices.push_back(i2);
    }
    // A rectangle from min to max with uv from uvMin to uvMax.
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
        uint32_t i = AddVertex(min, color, uvMin);
        AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
        AddVertex(max, color, uvMax);
        AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }

    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
