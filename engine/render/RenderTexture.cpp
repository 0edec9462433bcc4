/*
 * Keeps a shared Image marked as a render target and sets its size.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name) : m_image(std::make_shared<Image>()) {
    m_image->renderTarget = true;
    m_image->name = std::move(name);
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    // Changes the shared image in place, so holders of image() see the new size.
    m_image->width = std::clamp(width, 1, kMaxSide);
    m_image->height = std::clamp(height, 1, kMaxSide);
}

}  // namespace engine
