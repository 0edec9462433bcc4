#pragma once
// Press feedback for a button: pointer down sets the animator trigger "Pressed", pointer up the
// trigger "Normal". Uses the animator on its own object, taken when it is created; without one it
// does nothing.
#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class UIPressEffect : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* kPressed = "Pressed";
    static constexpr const char* kNormal = "Normal";

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace game
