#pragma once
// Base of graphics that build their own mesh: subclasses override OnPopulateMesh to fill the
// vertices and triangles (local space, relative to the pivot) and call SetVerticesDirty when
// their shape changes; they may override IsRaycastLocationValid to let touches through parts of
// their rectangle. The optional texture is sampled with the vertices' uv.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class MeshGraphic : public Graphic {
public:
    std::shared_ptr<const Image> textureImage() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Image> image);

protected:
    void OnPopulateMesh(UIMesh& mesh) override = 0;
    std::shared_ptr<const Image> mainTexture() const override { return m_texture; }

private:
    std::shared_ptr<const Image> m_texture;
};

}  // namespace engine
