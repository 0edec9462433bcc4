#pragma once
// Lays the children in a row (horizontal) or a column (vertical, top down) with spacing between
// them; the row as a whole and each child across it are placed by the child alignment. Where the
// group controls a child's width or height it gives the child its preferred size; otherwise the
// child keeps its own size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool childControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool on) { m_controlWidth = on; }
    bool childControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool on) { m_controlHeight = on; }

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool Controls(RectTransform::Axis axis) const {
        return axis == RectTransform::Axis::Horizontal ? m_controlWidth : m_controlHeight;
    }
    bool m_vertical;
    float m_spacing = 0;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
};

}  // namespace engine
