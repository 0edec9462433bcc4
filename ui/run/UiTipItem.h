#pragma once
// One tip card of the run HUD: two labels and a slide from the left spot to the centre, then on
// to the right spot. Both moves count game time, so a card stands still while the game is stopped.
// The HUD owns three of them under its tip board and uses them in turn.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace game {

class UiTipItem : public engine::Component {
public:
    engine::Ref<engine::Text> infotext;
    engine::Ref<engine::Text> destext;
    engine::Vector2 leftpos{-600, 0}, centerpos{0, 0}, rightpos{600, 0};
    float ltoctime = 0.3f;        // seconds from left to centre
    float startctortime = 1.5f;   // seconds after the start when the card leaves the centre
    float ctortime = 0.3f;        // seconds from centre to right
    engine::Ease ltocease = engine::Ease::OutQuad;
    engine::Ease ctorease = engine::Ease::InQuad;

    // Restarts the slide from leftpos; a slide still running on this card is dropped.
    void PlayAnimation();
    // The labels: info always; the description shown only when des is not empty.
    void SetTexts(const std::string& info, const std::string& des);
};

}  // namespace game
