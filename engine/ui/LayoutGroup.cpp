/*
 * Shared groundwork for the groups: choosing the children that take part, measuring them, and
 * turning the alignment into offsets. BeginPlacement stores the group's frame in m_frame and
 * SetChildAlongAxis passes it to each child, so a pass that skipped it would place children
 * against an outdated size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        SceneObject& obj = child->gameObject();
        if (!obj.IsAlive() || !obj.activeSelf()) continue;
        if (RectTransform* rt = RectTransform::Find(obj)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::ChildSize(const RectTransform& child, RectTransform::Axis axis, bool controlled) {
    if (controlled) {
        float p = LayoutUtility::PreferredSize(child, axis);
        // Zero is a real answer; only a negative size falls through to the current one.
        if (p >= 0) return p;
    }
    Vector2 s = child.size();
    return axis == RectTransform::Axis::Horizontal ? s.x : s.y;
}

void LayoutGroup::BeginPlacement() {
    const RectTransform& rt = rectTransform();
    m_frame = rt.AsParent(rt.size());
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size) const {
    child.PlaceAlongAxis(axis, pos, size, m_frame);
}

float LayoutGroup::AlignedStart(RectTransform::Axis axis, float contentSize) const {
    Vector2 size = rectTransform().size();
    Vector2 f = AnchorFraction(m_childAlignment);
    if (axis == RectTransform::Axis::Horizontal) {
        float inner = size.x - m_padding.left - m_padding.right;
        return m_padding.left + (inner - contentSize) * f.x;
    }
    float inner = size.y - m_padding.top - m_padding.bottom;
    // The fraction counts up from the bottom while the offset counts down from the top, hence 1 -
    // f.y. Content larger than the inner size makes the slack negative and can start before the
    // padding.
    return m_padding.top + (inner - contentSize) * (1 - f.y);
}

}  // namespace engine
