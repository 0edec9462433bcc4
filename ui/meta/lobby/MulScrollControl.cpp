/*
 * Decides at the start of a drag whether the inner list or the outer scroll view moves, by
 * enabling one and disabling the other. Every drag event is also passed on to the outer view's
 * object, and the end of the drag enables both again.
 */
#include "ui/meta/lobby/MulScrollControl.h"

#include <cmath>
#include <numbers>

#include "engine/ui/ExecuteEvents.h"

namespace game {

void MulScrollControl::Awake() {
    thisScrollRect = gameObject().GetComponent<engine::ScrollRect>();
    // A scroll view assigned beforehand wins. The search starts at the parent, so the list never
    // finds itself.
    if (anotherScrollRect) return;
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* scroll = t->gameObject().GetComponent<engine::ScrollRect>()) {
            anotherScrollRect = scroll;
            return;
        }
    }
}

void MulScrollControl::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* own = thisScrollRect.Get();
    engine::ScrollRect* other = anotherScrollRect.Get();
    const engine::Vector2 d = eventData.delta;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Angle between the drag and the up direction, in degrees.
    const float angle = length > 0 ? std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float> : 0;
    // A delta of (10, 5) gives about 63 degrees, so it is sideways and an up-and-down list yields
    // to the outer view. Exactly 45 degrees, or a zero delta, counts as upright.
    const bool sideways = angle > 45 && angle < 135;
    const bool ownTakes = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
    if (own) own->SetEnabled(ownTakes);
    if (other) other->SetEnabled(!ownTakes);
    // Forwarded whichever view won, so other drag handlers on that object also see the drag begin.
    if (other)
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
            &other->gameObject(), [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

void MulScrollControl::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* other = anotherScrollRect.Get())
        engine::ExecuteEvents::Execute<engine::IDragHandler>(&other->gameObject(),
                                                             [&](engine::IDragHandler& h) { h.OnDrag(eventData); });
}

void MulScrollControl::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* other = anotherScrollRect.Get())
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(
            &other->gameObject(), [&](engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
    EnableBoth();
}

void MulScrollControl::EnableBoth() {
    if (engine::ScrollRect* own = thisScrollRect.Get()) own->SetEnabled(true);
    if (engine::ScrollRect* other = anotherScrollRect.Get()) other->SetEnabled(true);
}

}  // namespace game
