#pragma once
// Base of the controls (button, toggle, slider, input field): a control takes input only while it
// is interactable itself and every enclosing canvas group is interactable.
#include "engine/object/Component.h"

namespace engine {

class RectTransform;

class Selectable : public Component {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool IsInteractable() const;
    RectTransform& rectTransform() const;

    void Awake() override;

private:
    bool m_interactable = true;
};

}  // namespace engine
