#pragma once
// One flat quad of a floor mesh, lying in the xz plane: four corners, two triangles, four texture
// coordinates. A plain value; FloorMesh appends quads into mesh arrays.
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextureAtlas.h"

namespace game {

struct PlanMash {
    // Corner order, before rotation and relative to the centre: 0 (+x, +z), 1 (-x, -z),
    // 2 (-x, +z), 3 (+x, -z). Triangles 0, 1, 2 and 1, 0, 3 wind clockwise seen from +y, so the
    // quad faces up in the engine's left-handed space.
    std::array<engine::Vector3, 4> vertices;
    std::array<uint32_t, 6> tris{0, 1, 2, 1, 0, 3};
    std::array<engine::Vector2, 4> uvs;

    // A quad of sizeX by sizeZ centred on centre, turned by whole quarter turns about y (a
    // positive turn takes +z towards +x). Each corner's uv is its own (x, z), so a texture
    // repeats once per cell.
    static PlanMash Plain(engine::Vector3 centre, int quarterTurns, float sizeX, float sizeZ);
    // The same quad with the picture of one atlas rectangle stretched over it: corner 0 takes
    // (xMax, yMax), 1 (xMin, yMin), 2 (xMin, yMax), 3 (xMax, yMin).
    static PlanMash Atlas(engine::Vector3 centre, int quarterTurns, float sizeX, float sizeZ,
                          const engine::AtlasRect& rect);
};

// v turned by quarterTurns x 90 degrees about y, exactly (no trigonometry); negative turns go
// the other way.
engine::Vector3 TurnQuarters(engine::Vector3 v, int quarterTurns);

}  // namespace game
