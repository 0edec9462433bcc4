#pragma once
// A pressable control: onClick runs when a press and release land on it (no drag in between)
// while it is interactable. While held, its local scale is its resting scale times pressScale
// (1: unchanged), and onPressChanged tells listeners (a press animation) when the press starts
// and ends.
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return m_onClick; }
    UIEvent<bool>& onPressChanged() { return m_onPressChanged; }
    float pressScale() const { return m_pressScale; }
    void SetPressScale(float scale) { m_pressScale = scale; }
    bool isPressed() const { return m_pressed; }

    // Runs on every click of every interactable button, before its own listeners; empty: none.
    static void SetClickObserver(std::function<void(Button&)> observer);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void EndPress();

    UIEvent<> m_onClick;
    UIEvent<bool> m_onPressChanged;
    float m_pressScale = 1;
    bool m_pressed = false;
    Vector3 m_restScale = Vector3::one();
};

}  // namespace engine
