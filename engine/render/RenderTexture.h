#pragma once
// A picture that a camera's view is drawn into instead of the window, for a canvas widget to show.
// Whoever shows it owns it; the backend keeps the GPU copy only while some holder of image() is
// left, so the copy goes with the screen that showed it.
#include <memory>

#include "engine/assets/Image.h"

namespace engine {

class RenderTexture {
public:
    // Each side at least 1 pixel.
    RenderTexture(int width, int height, std::string name);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return m_image->width; }
    int height() const { return m_image->height; }
    // The backend drawing into the picture reads the new size at its next frame; each side at
    // least 1 and at most kMaxSide.
    void Resize(int width, int height);
    // What a raw image shows; the backend recognises it as a drawn target.
    std::shared_ptr<const Image> image() const { return m_image; }

    static constexpr int kMaxSide = 4096;

private:
    std::shared_ptr<Image> m_image;
};

}  // namespace engine
