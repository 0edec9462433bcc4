/*
 * Checks the scaler's settings and turns a screen size into a scale factor, remembering the last
 * answer until a setter clears its key.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    // Written as a negated test so that NaN is refused too.
    if (!(size.x > 0 && size.y > 0)) {
        LogWarning("CanvasScaler: reference resolution " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                   " is not a size; keeping the old one");
        return;
    }
    m_reference = size;
    m_lastScreen = {0, 0};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = Mathf::Clamp01(match);
    m_lastScreen = {0, 0};
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (!(screen.x > 0 && screen.y > 0)) return 1.0f;
    // A zero key never matches here, so a forgotten answer is worked out again.
    if (screen == m_lastScreen) return m_lastFactor;
    // With the default 750 x 1334 reference and match 0.5, a 1500 x 1334 screen gives logs 1 and
    // 0, blended to 0.5, so the factor is about 1.41.
    float logWidth = std::log2(screen.x / m_reference.x);
    float logHeight = std::log2(screen.y / m_reference.y);
    m_lastFactor = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, m_match));
    m_lastScreen = screen;
    return m_lastFactor;
}

}  // namespace engine
