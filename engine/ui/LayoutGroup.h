#pragma once
// Base of the layout groups, which place the active children of their object (those with a
// rectangle, in sibling order) inside the object's rectangle less its padding. Each layout pass
// first measures every group bottom up (CalculateLayout: what the group needs for its children,
// read back as preferredWidth/Height), then places children top down (SetLayout). A placed child
// is anchored at the group's top-left corner.
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding() const { return m_padding; }
    void SetPadding(Padding padding) { m_padding = padding; }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    // The size the group needs, as of the last CalculateLayout.
    float preferredWidth() const { return m_preferred.x; }
    float preferredHeight() const { return m_preferred.y; }

    // Run by the layout pass (children first), and by anyone who needs the numbers at once.
    virtual void CalculateLayout() = 0;
    virtual void SetLayout() = 0;

    void Awake() override;

protected:
    // The children that take part, in sibling order (valid for the current call only).
    std::vector<RectTransform*> LayoutChildren() const;
    // The child's size along an axis: its preferred size where the group controls it (its current
    // size when it has no opinion), else its current size.
    static float ChildSize(const RectTransform& child, RectTransform::Axis axis, bool controlled);
    // Call once at the start of SetLayout: the group's rectangle as its children see it.
    void BeginPlacement();
    // Anchors the child at the group's left (or top) edge, pos from that edge, with that size.
    void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size) const;
    // The offset that places content of the given size inside the padded rectangle by the
    // child alignment, from the left (horizontal) or the top (vertical) edge.
    float AlignedStart(RectTransform::Axis axis, float contentSize) const;
    RectTransform& rectTransform() const;

    Vector2 m_preferred;

private:
    RectTransform::ParentFrame m_frame;
    Padding m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
