#pragma once
// A toast: a short message on a background that stays for 1 s, then rises 200 units while it
// fades out over 0.5 s, and is destroyed 2 s after it was set. Everything counts real time, so a
// toast finishes while the game's time scale is 0. The screen manager makes one per message from
// its toast template.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class UITextTishi : public engine::Component {
public:
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kRise = 200.0f;
    static constexpr float kLifeSeconds = 2.0f;

    engine::Ref<engine::Text> tishitext;
    // The background picture; the graphic on the toast's own object when unset.
    engine::Ref<engine::Graphic> background;

    // Shows the message and starts the timeline. Call it on an active toast.
    void SetText(const std::string& tishides);
};

}  // namespace game
