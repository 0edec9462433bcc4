#pragma once
// Scales a canvas with the screen: the canvas keeps a reference resolution's worth of units along
// the width, the height, or a blend of the two (matchWidthOrHeight 0 width, 1 height, blended on
// a logarithmic scale in between).
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution() const { return m_reference; }
    // A size that is not positive is refused (logged); the old one stays.
    void SetReferenceResolution(Vector2 size);
    float matchWidthOrHeight() const { return m_match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    Vector2 m_reference{750, 1334};
    float m_match = 0;
    // The last answer and the screen it was for: every layout pass asks, and the screen and the
    // settings rarely change. The setters forget it.
    mutable Vector2 m_lastScreen{0, 0};
    mutable float m_lastFactor = 1.0f;
};

}  // namespace engine
