#pragma once
// Scene-wide look of the world pass: the ambient light and the colour behind everything.
#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    static inline Color ambientLight{0.42f, 0.42f, 0.46f, 1};
    static inline Color clearColor{0.19f, 0.22f, 0.28f, 1};
};

}  // namespace engine
