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
        if (p >= 0) return p;
    }
    Vector2 s = child.size();
    return axis == RectTransform::Axis::Horizontal ? s.x : s.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size) {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    if (axis == RectTransform::Axis::Horizontal) {
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    child.SetAnchors(amin, amax);
    Vector2 sd = child.sizeDelta();
    Vector2 ap = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    if (axis == RectTransform::Axis::Horizontal) {
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        sd.y = size;
        ap.y = -pos - size * (1 - pivot.y);
    }
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

float LayoutGroup::AlignedStart(RectTransform::Axis axis, float contentSize) const {
    Vector2 size = rectTransform().size();
    Vector2 f = AnchorFraction(m_childAlignment);
    if (axis == RectTransform::Axis::Horizontal) {
        float inner = size.x - m_padding.left - m_padding.right;
        return m_padding.left + (inner - contentSize) * f.x;
    }
    float inner = size.y - m_padding.top - m_padding.bottom;
    return m_padding.top + (inner - contentSize) * (1 - f.y);
}

}  // namespace engine
