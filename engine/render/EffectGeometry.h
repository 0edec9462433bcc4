#pragma once
// Camera-facing triangles that particles and trails build each frame, in world space, drawn
// unlit and alpha blended after the opaque world.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/render/Mesh.h"

namespace engine {

struct EffectGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<const Image> texture;  // null: untextured

    // A quad centred on centre, spanned by the camera's right and up, each half long.
    void AddBillboard(Vector3 centre, Vector3 right, Vector3 up, float half, Color color);
};

}  // namespace engine
