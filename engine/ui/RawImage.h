#pragma once
// Draws a whole picture (or the part of it given by uvRect, in uv units with (0, 0) at its
// bottom-left) over the rectangle, tinted by the colour. Without a texture it draws the colour.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Image> textureImage() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Image> texture);
    UIRect uvRect() const { return m_uvRect; }
    void SetUVRect(UIRect uv);
    // Sizes the rectangle to the shown part of the texture.
    void SetNativeSize();

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<const Image> mainTexture() const override { return m_texture; }

private:
    std::shared_ptr<const Image> m_texture;
    UIRect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
