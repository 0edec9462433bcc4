#pragma once
// What the canvas hands the renderer each frame: triangles in screen pixels (origin top-left,
// y down), grouped by texture and clip rectangle, in drawing order (back to front).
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
