#pragma once
// The rectangle of a canvas element: anchors in the parent's rectangle, a pivot, a position of
// the pivot relative to the anchors and a size relative to the anchors' span. It sits beside the
// object's Transform and treats the Transform's local position as the truth for where the pivot
// stands: anchoredPosition is read from it. When the parent's rectangle, or this element's anchors
// or pivot change, the local position follows so that anchoredPosition stays put; re-parenting
// through Transform::SetParent keeps the world position, and anchoredPosition is then measured
// against the new parent.
//
// "World" for canvas elements is the space of the root canvas they stand in: canvas units, y up,
// origin at the canvas's centre. Keep canvas objects at the origin, unrotated and unscaled, and a
// widget's Transform::position() is that same space.
#include <array>
#include <cstddef>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rectangle, added when it has none.
    static RectTransform& Of(SceneObject& obj);
    // The object's rectangle or null. Every layout pass asks this of every element: the object's
    // remembered answer saves walking its components (the class is final, so the first live one
    // of the type is the same one), and staying inline saves a call around that look.
    static RectTransform* Find(const SceneObject& obj) { return obj.GetComponent<RectTransform>(); }

    // --- Anchors, pivot, position, size (the parent's rectangle is the reference) ---
    // Anchors and pivot are fractions: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    // The pivot relative to the anchors' reference point (the anchors blended by the pivot).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // With the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    // Size beyond the anchors' span: the full size when both anchors coincide.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets the size along one axis whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Width and height in local units.
    Vector2 size() const;
    // The rectangle in local space, relative to the pivot (x, y is its lower-left corner).
    UIRect rect() const;

    // --- Canvas space ---
    // Local space to canvas space (the chain up to the root canvas; the whole chain when there is none).
    Affine2D LocalToCanvas() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The bounding rectangle of the world corners (x, y is the lower-left corner).
    UIRect GetWorldRect() const;
    // The bounding rectangle on screen in pixels (x, y is the top-left corner); empty without a canvas.
    UIRect GetScreenRect() const;
    // The local point (relative to the pivot) under a screen point; false without a canvas or for
    // a collapsed (zero-scale) element.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The root canvas above this element (or on it), null when there is none.
    Canvas* canvas() const;

private:
    friend class UISystem;
    friend class LayoutUtility;
    friend class LayoutGroup;
    struct ParentFrame {
        Vector2 size;
        Vector2 pivot{0.5f, 0.5f};
        ObjectId id;
    };
    // The UI components on this object, looked up again whenever its component list changes.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<LayoutGroup> layout;
        Ref<ContentSizeFitter> fitter;
        Ref<CanvasGroup> group;
        Ref<RectMask2D> mask;
        size_t count = static_cast<size_t>(-1);
        ObjectId last;
    };
    // Every layout pass asks this of every element, so the check stays inline and only a changed
    // component list pays for the lookup.
    const Parts& parts() const {
        const auto& list = gameObject().components();
        ObjectId last = list.empty() ? ObjectId{} : list.back()->GetId();
        return m_parts.count == list.size() && m_parts.last == last ? m_parts : LookUpParts();
    }
    const Parts& LookUpParts() const;
    ParentFrame Parent() const;
    Vector2 ReferencePoint(const ParentFrame& parent) const {
        float fx = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
        float fy = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
        return {parent.size.x * (fx - parent.pivot.x), parent.size.y * (fy - parent.pivot.y)};
    }
    // Moves the local position when the anchors' reference point moved since the last look.
    void Sync() const;
    // Every layout pass asks this of every element, and mostly nothing moved: that answer stays
    // inline, and only a first look, a new parent or a moved reference point pays for a call.
    void SyncWith(const ParentFrame& parent) const {
        Vector2 ref = ReferencePoint(parent);
        if (m_refValid && parent.id == m_refParent && ref == m_ref) return;
        Resync(parent, ref);
    }
    void Resync(const ParentFrame& parent, Vector2 ref) const;
    void SyncChildren() const;
    // Width and height inside a parent of the given size.
    Vector2 SizeWithin(Vector2 parentSize) const {
        return {parentSize.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                parentSize.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    }
    // This rectangle as the parent of its children.
    ParentFrame AsParent(Vector2 size) const { return {size, m_pivot, gameObject().GetId()}; }
    // Anchors the rectangle at the parent's left (or top) edge, pos from that edge, with that
    // size along the axis (the layout groups' placement).
    void PlaceAlongAxis(Axis axis, float pos, float size, const ParentFrame& parent);
    // Local to canvas space, and the root canvas (null when there is none).
    Affine2D ToCanvas(Canvas** canvas) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    // The anchors' reference point (parent space) that the local position was last measured against.
    mutable Vector2 m_ref;
    mutable ObjectId m_refParent;
    mutable bool m_refValid = false;
    mutable Parts m_parts;
};

}  // namespace engine
