#pragma once
// What the canvas hands the renderer each frame: triangles in screen pixels (origin top-left,
// y down), grouped by texture and clip rectangle, in drawing order (back to front).
//
// Frame agreement: the renderer calls UISystem::Get().BuildDrawList() once per frame from its own
// FramePhase::Render hook, after drawing the 3D scene. That call lays out every canvas and fills
// the list; the reference stays valid until the next call. A headless (null) renderer makes the
// same call, so layout also runs without a window. Triangles may wind either way: draw them
// without face culling, blended with straight (non-premultiplied) alpha.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct UIVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 over the image
    Color color;
};

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct UIDrawBatch {
    // Null draws untextured (the vertex colour alone). Images are shared and immutable; a changed
    // picture is a new Image, so the renderer may cache by pointer.
    std::shared_ptr<const Image> image;
    std::vector<UIVertex> triangles;  // three vertices per triangle
    bool clip = false;
    UIRect clipRect;                  // screen pixels, when clip is set
};

struct UIDrawList {
    float screenWidth = 0, screenHeight = 0;  // pixels
    std::vector<UIDrawBatch> batches;
    void Clear() { batches.clear(); }
};

}  // namespace engine
