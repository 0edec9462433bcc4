#pragma once
// Clips the drawing of everything below its object to its rectangle (the screen-aligned bounds of
// it), and keeps pointer events from hitting what is clipped away. Scroll view viewports carry one.
#include "engine/object/Component.h"

namespace engine {

class RectMask2D final : public Component {
public:
    void Awake() override;
};

}  // namespace engine
