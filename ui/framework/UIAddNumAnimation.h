#pragma once
// A "+N" gain number: every time it is enabled its label rises by upmove and fades to fadevalue,
// both in real time; when it is disabled it destroys its own object. Set numtext before the
// object is first activated.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace game {

class UIAddNumAnimation : public engine::Component {
public:
    engine::Ref<engine::Text> numtext;
    float starttime = 0;
    float movetime = 0.5f;
    float upmove = 50;
    engine::Ease movedoease = engine::Ease::OutQuint;
    float fadestarttime = 0;
    float fadetime = 0.5f;
    float fadevalue = 0;
    engine::Ease fadedoease = engine::Ease::InQuart;

    // "+" and the number in decimal.
    static std::string NumText(int num) { return "+" + std::to_string(num); }
    void SetNumText(int num);
    // Label at local zero with alpha 1, then the rise and the fade.
    void PlayAnimation();

    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override;
};

}  // namespace game
