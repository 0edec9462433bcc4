#pragma once
// Where the tutorial overlay's hand points, as a person sees it: the fingertip of the hand on the
// screen while the overlay and its hand are shown. Under the overlay's mask only the hole takes a
// touch, so a tap there reaches what the lesson asks for and nothing else.
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace game {

class TutorialHand {
public:
    struct Pointed {
        engine::Vector2 point;  // on screen, in pixels from the top-left
        std::string name;       // the scene object a tap there reaches
    };

    // What the hand points at, when a tap at its fingertip would pass the mask's hole; nothing
    // while no hand is shown or the fingertip stands on the mask itself.
    static std::optional<Pointed> Find();
};

}  // namespace game
