#pragma once
// Shows a button's state on its image: the colour the builder gave it while the button rests,
// darker while it is held, faded and grey while it cannot be used. A colour set on the image by
// anyone else becomes the new resting colour, so screens that tint their buttons keep working.
// A run that shows no pictures (headless) leaves the colours as they are.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class UIImage;
}  // namespace engine

namespace game {

class UISkinTint : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::UIImage> image;

    // The colour for a state of a resting colour.
    static engine::Color Pressed(engine::Color rest);
    static engine::Color Disabled(engine::Color rest);

    void LateUpdate() override;

private:
    bool m_known = false;
    engine::Color m_rest;
    engine::Color m_written;
};

}  // namespace game
