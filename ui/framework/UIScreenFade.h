#pragma once
// Shows a screen's animator states on its root: "show" fades the root in, "hide" and "destroy"
// fade it out, and a screen that is hidden or on its way out stops taking pointer events. Reads
// the animator once per frame after every update; needs an Animator and a CanvasGroup on its
// object (does nothing without them).
#include "engine/object/Component.h"

namespace game {

class UIScreenFade : public engine::Component {
public:
    void LateUpdate() override;
    // Applies the current state now (the manager calls it right after playing one).
    void Apply();
};

}  // namespace game
