#pragma once
// Scene-wide look of the world pass: the ambient light, the colour behind everything and the
// ground shadows. From the medium picture quality up (Platform::QualityLevel 1 and more) every
// mesh that casts shadows and stands above the ground throws a flat shadow onto the ground plane
// along the main light; the lowest quality draws neither these shadows nor trails.
#include "engine/math/Color.h"

namespace engine {

struct RenderSettings {
    static inline Color ambientLight{0.42f, 0.42f, 0.46f, 1};
    static inline Color clearColor{0.19f, 0.22f, 0.28f, 1};
    static inline float shadowPlaneHeight = 0.015f;  // just above a floor whose top is at 0
    static inline Color shadowColor{0, 0, 0, 0.3f};
    static constexpr int kShadowQuality = 1;  // the lowest quality level with ground shadows
    static constexpr int kTrailQuality = 1;   // the lowest quality level with trails
};

}  // namespace engine
