/*
 * Draws one quad whose uv corners come from m_uvRect, refilled after the texture or that rectangle
 * is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Image> texture) {
    if (texture == m_texture) return;
    m_texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUVRect(UIRect uv) {
    m_uvRect = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!m_texture) return;
    RectTransform& rt = rectTransform();
    // Bringing the anchors together makes the size delta the whole size, with no share of the
    // parent added. A texture 200 wide with uv width 0.5 then gives 100.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta({static_cast<float>(m_texture->width) * m_uvRect.width,
                     static_cast<float>(m_texture->height) * m_uvRect.height});
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    UIRect r = rectTransform().rect();
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, color(), {m_uvRect.x, m_uvRect.y},
                 {m_uvRect.xMax(), m_uvRect.yMax()});
}

}  // namespace engine
