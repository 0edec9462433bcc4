/*
 * Scrolls a content rectangle under a viewport from two sides: the drag handlers place it from the
 * pointer, and LateUpdate moves it by spring or glide when no drag is on. Both work from m_view
 * and m_contentBounds, which UpdateBounds measures in the viewport's local space; CalculateOffset
 * only reads them, so they must be refreshed first, and again after the content moves. LateUpdate
 * also derives the velocity while dragging, which the glide uses after release, and raises the
 * change event by comparing with what it stored on its last pass.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `over` units past its edge actually moves: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it. With over = 100 and viewSize = 200 the
    // fraction is 1 - 1 / 1.275, about 0.216, so the content moves about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target that takes about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a slow frame
    // cannot make the spring blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}
}  // namespace

RectTransform* ScrollRect::content() const { return m_content.Get(); }

void ScrollRect::SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }

RectTransform* ScrollRect::viewport() const { return m_viewport.Get(); }

void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = m_viewport.Get()) return *v;
    // Of adds a rectangle when the object has none, so there is always one to return.
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() const {
    RectTransform& view = ViewRect();
    UIRect vr = view.rect();
    m_view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    RectTransform* content = m_content.Get();
    if (!content) {
        // Without content, or with a viewport whose transform cannot be inverted, the content
        // counts as exactly filling the view: there is nothing to correct and no scroll range.
        m_contentBounds = m_view;
        return;
    }
    // Content corners in the viewport's space.
    Affine2D toView;
    if (!view.LocalToCanvas().Invert(toView)) {
        m_contentBounds = m_view;
        return;
    }
    Affine2D m = toView * content->LocalToCanvas();
    UIRect cr = content->rect();
    Vector2 corners[4] = {{cr.x, cr.y}, {cr.x, cr.yMax()}, {cr.xMax(), cr.yMax()}, {cr.xMax(), cr.y}};
    // Starts from a real corner rather than zero, which might lie outside the content. All four
    // corners are needed because the content may be rotated against the viewport.
    Bounds b{m.Apply(corners[0]), m.Apply(corners[0])};
    for (const Vector2& c : corners) {
        Vector2 p = m.Apply(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Get(m_view.size(), axis) - Get(b.size(), axis);
        if (excess > 0) {
            // Example: a view from -50 to 50 and content from 10 to 50 with pivot 1. The excess is
            // 60, the shift 30 and the centre moves from 30 to 0, giving bounds of -50 to 50.
            // Short content resting at the top thus needs no correction.
            float shift = excess * (Get(pivot, axis) - 0.5f);
            float centre = (Get(b.min, axis) + Get(b.max, axis)) * 0.5f - shift;
            float half = Get(m_view.size(), axis) * 0.5f;
            At(b.min, axis) = centre - half;
            At(b.max, axis) = centre + half;
        }
    }
    m_contentBounds = b;
}

// The move that brings the content, once shifted by delta, back to covering the view; zero on an
// axis that is disabled or already covered. With a view of 0 to 100 and content of 0 to 300, a
// delta of 20 leaves a gap on the left and gives -20, while a delta of -250 puts the right edge at
// 50 and gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = m_contentBounds.min + delta, max = m_contentBounds.max + delta;
    if (m_horizontal) {
        if (min.x > m_view.min.x)
            offset.x = m_view.min.x - min.x;
        else if (max.x < m_view.max.x)
            offset.x = m_view.max.x - max.x;
    }
    if (m_vertical) {
        if (max.y < m_view.max.y)
            offset.y = m_view.max.y - max.y;
        else if (min.y > m_view.min.y)
            offset.y = m_view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 now = content->anchoredPosition();
    // A disabled axis keeps its present position, whatever the caller worked out for it.
    if (!m_horizontal) position.x = now.x;
    if (!m_vertical) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// Drops what is left of an earlier glide, which LateUpdate would otherwise blend into the velocity
// of the new drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* content = m_content.Get();
    if (!content || !isActiveAndEnabled()) return;
    UpdateBounds();
    // When the pointer cannot be mapped, m_dragging stays false and OnDrag ignores the rest of the
    // gesture.
    if (!ViewRect().ScreenPointToLocalPoint(e.position, m_pointerStart)) return;
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* content = m_content.Get();
    if (!m_dragging || !content || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!ViewRect().ScreenPointToLocalPoint(e.position, local)) return;
    UpdateBounds();
    // Measured from where the drag began, not from the last event, so the resistance applied below
    // does not pile up from one event to the next.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // Puts the content right at its edge; Elastic then lets part of the pull back in. Pulled 100
    // past the left edge of a 200 wide view, offset.x is -100 and RubberDelta about -43, so the
    // content ends about 43 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_view.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so that LateUpdate can carry the content on.
void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // The velocity below is a distance divided by dt, so a frame without time is skipped.
    if (dt <= 0) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(m_velocity, axis);
            // Past an edge the spring takes over from the glide, on that axis only; v carries
            // over, so the change is smooth.
            if (m_movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float p = Get(position, axis);
                At(position, axis) = SmoothDamp(p, p + Get(offset, axis), v, m_elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (m_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 100 is 13.5 after one second, however many frames that took.
                // Below 1 it is cut to zero, since the decay alone would hardly ever end.
                v *= std::pow(m_decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            // Tests the position the glide is about to reach, so the content stops at the edge
            // without first being shown past it.
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia) {
        // Blends towards the speed since the last pass, by a fifth in a 0.02 second frame, so one
        // jerky movement does not decide the glide. It needs the old m_prevPosition and so must
        // come before the update below.
        Vector2 moved = (content->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, moved, dt * 10);
    }
    Vector2 now = content->anchoredPosition();
    // A resized view or content also counts as a change, since it alters the normalized position
    // even when the content stays put. The first pass only records the state and raises nothing.
    if (!m_hasPrev || !(m_view == m_prevView) || !(m_contentBounds == m_prevContent) || now != m_prevPosition) {
        bool first = !m_hasPrev;
        m_prevPosition = now;
        m_prevView = m_view;
        m_prevContent = m_contentBounds;
        m_hasPrev = true;
        // Invoked after the state is stored, so a move made by a listener is measured against this
        // pass and noticed on the next one.
        if (!first) m_onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    float contentSize = Get(m_contentBounds.size(), axis);
    float viewSize = Get(m_view.size(), axis);
    float viewMin = Get(m_view.min, axis), contentMin = Get(m_contentBounds.min, axis);
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = Get(m_contentBounds.size(), axis) - Get(m_view.size(), axis);
    // With the view's lower edge at 0, a 100 long view and 300 long content, 200 is hidden; a
    // value of 0.25 puts the content's lower edge at -50, and NormalizedPosition reads back 50 /
    // 200 = 0.25.
    float targetMin = Get(m_view.min, axis) - value * hidden;
    float delta = targetMin - Get(m_contentBounds.min, axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 p = content->anchoredPosition();
    At(p, axis) += delta;
    // Set on the content directly, not through SetContentAnchoredPosition, so it also works on an
    // axis that is disabled for dragging.
    content->SetAnchoredPosition(p);
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

}  // namespace engine
