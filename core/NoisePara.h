#pragma once
// One running camera shake.
#include "engine/math/AnimationCurve.h"

namespace game {

struct NoisePara {
    float amplitude = 0;
    float noicetime = 0;  // seconds
    const engine::AnimationCurve* curve = nullptr;  // one of the camera's shake curves
    float m_delay = 0;    // elapsed seconds
};

}  // namespace game
