/*
 * Asks the enabled layout group first, then the enabled graphic, and answers -1 when there is
 * neither. A group's answer is final even if negative, and is as old as its last CalculateLayout.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

float LayoutUtility::PreferredSize(const RectTransform& rt, RectTransform::Axis axis) {
    bool horizontal = axis == RectTransform::Axis::Horizontal;
    const auto& parts = rt.parts();
    if (const LayoutGroup* group = parts.layout.Get(); group && group->enabled())
        return horizontal ? group->preferredWidth() : group->preferredHeight();
    if (const Graphic* g = parts.graphic.Get(); g && g->enabled())
        return horizontal ? g->preferredWidth() : g->preferredHeight();
    return -1;
}

}  // namespace engine
