/*
 * Keeps a value inside a range and mirrors it in the anchors of two rectangles. Value changes end
 * in Set, which cleans the number, stores it, moves the anchors and only then tells the listeners.
 * A press or drag goes through MoveTo, which turns the pointer into a 0..1 fraction of the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    m_min = v;
    // Brings the current value into the new range: 0.2 becomes 0.5 when the minimum rises to 0.5,
    // and listeners hear of it.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // The bounds may stand in either order, as they are set one at a time; a range from 10 to 0
    // still clamps to 0..10.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = Mathf::Clamp(v, lo, hi);
    if (m_wholeNumbers) v = std::nearbyint(v);
    return v;
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    if (v == m_value) {
        // An unchanged value can still need new anchors: 5 in 0..10 sits at 0.5, but at 0.25 once
        // the maximum is 20.
        UpdateVisuals();
        return;
    }
    m_value = v;
    UpdateVisuals();
    if (notify) m_onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_min, m_max)) return 0;
    return Mathf::InverseLerp(m_min, m_max, m_value);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(m_min, m_max, t)); }

RectTransform* Slider::fillRect() const { return m_fill.Get(); }

void Slider::SetFillRect(RectTransform* rect) {
    m_fill = Ref<RectTransform>(rect);
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const { return m_handle.Get(); }

void Slider::SetHandleRect(RectTransform* rect) {
    m_handle = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    float t = normalizedValue();
    int axis = Axis();
    auto at = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = m_fill.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        if (Reversed()) {
            // At t = 0.25 a reversed fill covers 0.75..1, a forward one 0..0.25.
            amin = at(amin, 1 - t);
            amax = at(amax, 1);
        } else {
            amin = at(amin, 0);
            amax = at(amax, t);
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = m_handle.Get()) {
        float p = Reversed() ? 1 - t : t;
        handle->SetAnchors(at(handle->anchorMin(), p), at(handle->anchorMax(), p));
    }
}

void Slider::MoveTo(Vector2 screenPoint) {
    // The first parent rectangle found serves as the track, the handle's before the fill's;
    // without one it is the slider's own.
    RectTransform* track = nullptr;
    if (RectTransform* h = m_handle.Get(); h && h->transform().parent())
        track = RectTransform::Find(h->transform().parent()->gameObject());
    if (!track)
        if (RectTransform* f = m_fill.Get(); f && f->transform().parent())
            track = RectTransform::Find(f->transform().parent()->gameObject());
    if (!track) track = &rectTransform();
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(screenPoint, local)) return;
    UIRect r = track->rect();
    int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    // Clamping pins a pointer past either end. With r.x -50, width 100 and local.x -30, t is 0.2,
    // which becomes 0.8 when reversed.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) MoveTo(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) MoveTo(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
