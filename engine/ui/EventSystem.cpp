/*
 * Carries each pointer id from press to release in its own PointerEventData and turns raw input
 * into handler calls. PointerDown picks the press and drag targets, PointerMove works on those
 * stored targets instead of picking new ones, and Release finishes both, for normal releases as
 * well as for presses whose release never came. Keyboard input takes a separate path to the
 * focused field. The list m_hits is scratch space shared by the raycasts made through FirstHit, so
 * its contents don't outlast a call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
RaycastResult FirstHit(std::vector<RaycastResult>& hits, Vector2 p) {
    UISystem::Get().Raycast(p, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}
}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

PointerEventData& EventSystem::Pointer(int pointerId) {
    PointerEventData& e = m_pointers[pointerId];
    e.pointerId = pointerId;
    return e;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    UISystem::Get().Raycast(screenPoint, hits);
    return hits;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) { return FirstHit(m_hits, screenPoint).isValid(); }

void EventSystem::PointerDown(Vector2 p, int pointerId) {
    PointerEventData& stale = Pointer(pointerId);
    if (stale.isPressed) Release(stale, false);  // a lost release: end the old press without a click

    PointerEventData e;
    e.pointerId = pointerId;
    e.position = e.pressPosition = p;
    e.isPressed = true;
    e.eligibleForClick = true;
    e.pointerCurrentRaycast = e.pointerPressRaycast = FirstHit(m_hits, p);
    SceneObject* hit = e.pointerCurrentRaycast.gameObject.Get();

    SceneObject* dragTarget = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = Ref<SceneObject>(dragTarget);
    if (dragTarget)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(dragTarget, [&](auto& h) { h.OnInitializePotentialDrag(e); });

    // The nearest object with a down handler takes the press. Without one, the nearest click
    // handler does, so that Release can still match it for a click.
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(e); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    e.pointerPress = Ref<SceneObject>(pressed);
    e.rawPointerPress = Ref<SceneObject>(hit);

    // A press anywhere but on the focused field takes its focus away.
    if (InputField* field = focusedInputField(); field && &field->gameObject() != pressed) field->DeactivateInputField();

    // Stored after the handlers ran, so changes they made to e, such as turning useDragThreshold
    // off, count in the moves that follow.
    Pointer(pointerId) = e;
}

void EventSystem::PointerMove(Vector2 p, int pointerId) {
    PointerEventData& e = Pointer(pointerId);
    e.delta = p - e.position;
    e.position = p;
    // Without a press only the position and delta are kept up to date; no raycast runs and no
    // handler is called.
    if (!e.isPressed) return;
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag) return;
    e.pointerCurrentRaycast = FirstHit(m_hits, p);
    if (!e.dragging) {
        float moved = (p - e.pressPosition).magnitude();
        // The distance is measured from the press point, not summed over moves: with a threshold
        // of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag.
        if (e.useDragThreshold && moved < m_dragThreshold) return;
        e.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(e); });
    }
    // The drag takes the press away from another object: it hears the release now and no click.
    SceneObject* press = e.pointerPress.Get();
    if (press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        // With the press cleared, later moves skip this block and Release sends no second
        // OnPointerUp.
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    // Fetched again because the handlers above may have destroyed the object.
    if (SceneObject* d = e.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(d, [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vector2 p, int pointerId) {
    PointerEventData& e = Pointer(pointerId);
    e.delta = p - e.position;
    e.position = p;
    if (!e.isPressed) return;
    e.pointerCurrentRaycast = FirstHit(m_hits, p);
    Release(e, true);
}

void EventSystem::Release(PointerEventData& pointer, bool click) {
    // Work on a copy: handlers may press again with the same pointer id.
    PointerEventData e = pointer;
    // Cleared before any handler runs; doing it afterwards would wipe a new press made by one of
    // them.
    pointer.isPressed = false;
    pointer.dragging = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();

    SceneObject* press = e.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
    // Looked up from the hit object upwards, so a release over a child of the pressed button still
    // counts as a click on the button.
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
    if (click && press && press == clickTarget && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(e); });
    if (e.dragging)
        if (SceneObject* drag = e.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(e); });
}

void EventSystem::TextInput(std::string_view utf8) {
    if (InputField* field = focusedInputField()) field->AppendText(utf8);
}

void EventSystem::KeyDown(UIKey key) {
    InputField* field = focusedInputField();
    if (!field) return;
    if (key == UIKey::Backspace) field->Backspace();
    if (key == UIKey::Return) field->DeactivateInputField();
}

InputField* EventSystem::focusedInputField() const {
    // Checked on every call, so text stops reaching a field once it is disabled or its object is
    // inactive.
    InputField* f = m_focus.Get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void EventSystem::SetFocus(InputField* field) { m_focus = Ref<InputField>(field); }

void EventSystem::Reset() {
    m_pointers.clear();
    m_focus.Reset();
    m_hits.clear();
}

}  // namespace engine
