/*
 * Resizes a rectangle to its content's preferred size, on the axes chosen for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::Apply() {
    RectTransform& rt = RectTransform::Of(gameObject());
    using Axis = RectTransform::Axis;
    if (m_horizontal == FitMode::PreferredSize) {
        float w = LayoutUtility::PreferredSize(rt, Axis::Horizontal);
        // A negative answer leaves this axis at its present size; zero is applied.
        if (w >= 0) rt.SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    if (m_vertical == FitMode::PreferredSize) {
        float h = LayoutUtility::PreferredSize(rt, Axis::Vertical);
        if (h >= 0) rt.SetSizeWithCurrentAnchors(Axis::Vertical, h);
    }
}

}  // namespace engine
