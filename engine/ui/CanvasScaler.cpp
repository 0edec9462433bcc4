#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    if (!(size.x > 0 && size.y > 0)) {
        LogWarning("CanvasScaler: reference resolution " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                   " is not a size; keeping the old one");
        return;
    }
    m_reference = size;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_match = Mathf::Clamp01(match); }

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (!(screen.x > 0 && screen.y > 0)) return 1.0f;
    float logWidth = std::log2(screen.x / m_reference.x);
    float logHeight = std::log2(screen.y / m_reference.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, m_match));
}

}  // namespace engine
