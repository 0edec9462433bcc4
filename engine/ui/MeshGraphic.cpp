/*
 * Swaps the texture and marks the mesh for refilling, even when the same texture is set again.
 */
#include "engine/ui/MeshGraphic.h"

namespace engine {

void MeshGraphic::SetTexture(std::shared_ptr<const Image> image) {
    m_texture = std::move(image);
    SetVerticesDirty();
}

}  // namespace engine
