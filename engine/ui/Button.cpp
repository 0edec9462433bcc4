/*
 * Keeps a press balanced: OnPointerDown starts it, and OnPointerUp or OnDisable ends it through
 * EndPress, so listeners hear one end for each start.
 */
#include "engine/ui/Button.h"

#include "engine/object/SceneObject.h"

namespace engine {
namespace {
std::function<void(Button&)>& ClickObserver() {
    static std::function<void(Button&)> observer;
    return observer;
}
}  // namespace

void Button::SetClickObserver(std::function<void(Button&)> observer) { ClickObserver() = std::move(observer); }

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable() || m_pressed) return;
    m_pressed = true;
    // Read at each press, so that EndPress can go back to the scale the object had just before it.
    m_restScale = transform().localScale();
    if (m_pressScale != 1) transform().SetLocalScale(m_restScale * m_pressScale);
    m_onPressChanged.Invoke(true);
}

void Button::OnPointerUp(PointerEventData&) { EndPress(); }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (ClickObserver()) ClickObserver()(*this);
    m_onClick.Invoke();
}

void Button::OnDisable() { EndPress(); }

void Button::EndPress() {
    // Without this guard, a disable after a release would announce a second end.
    if (!m_pressed) return;
    m_pressed = false;
    if (m_pressScale != 1) transform().SetLocalScale(m_restScale);
    m_onPressChanged.Invoke(false);
}

}  // namespace engine
