/*
 * Handles rows and columns with one code path, where m_vertical decides which axis runs along the
 * group and which across. CalculateLayout sums the child sizes along and takes the largest across.
 * SetLayout measures the children again and moves a running position from the aligned start.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    using Axis = RectTransform::Axis;
    Axis along = m_vertical ? Axis::Vertical : Axis::Horizontal;
    Axis across = m_vertical ? Axis::Horizontal : Axis::Vertical;
    float sum = 0, most = 0;
    std::vector<RectTransform*> children = LayoutChildren();
    for (RectTransform* c : children) {
        sum += ChildSize(*c, along, Controls(along));
        most = std::max(most, ChildSize(*c, across, Controls(across)));
    }
    if (children.size() > 1) sum += m_spacing * static_cast<float>(children.size() - 1);
    Padding p = padding();
    float alongSize = sum + (m_vertical ? p.top + p.bottom : p.left + p.right);
    float acrossSize = most + (m_vertical ? p.left + p.right : p.top + p.bottom);
    m_preferred = m_vertical ? Vector2{acrossSize, alongSize} : Vector2{alongSize, acrossSize};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    using Axis = RectTransform::Axis;
    Axis along = m_vertical ? Axis::Vertical : Axis::Horizontal;
    Axis across = m_vertical ? Axis::Horizontal : Axis::Vertical;
    BeginPlacement();
    std::vector<RectTransform*> children = LayoutChildren();
    // The start offset needs the total, so sizes are collected before any child is placed, and the
    // placing loop reuses them.
    std::vector<float> alongSizes;
    float total = 0;
    for (RectTransform* c : children) {
        alongSizes.push_back(ChildSize(*c, along, Controls(along)));
        total += alongSizes.back();
    }
    if (children.size() > 1) total += m_spacing * static_cast<float>(children.size() - 1);
    // With width 300, no padding, children of 100 and 50, spacing 10 and an alignment fraction of
    // 0.5, the total is 160, the first child starts at 70 and the second at 180.
    float pos = AlignedStart(along, total);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float acrossSize = ChildSize(c, across, Controls(across));
        SetChildAlongAxis(c, along, pos, alongSizes[i]);
        // Each child is aligned across by its own size, not by the largest one.
        SetChildAlongAxis(c, across, AlignedStart(across, acrossSize), acrossSize);
        pos += alongSizes[i] + m_spacing;
    }
}

}  // namespace engine
