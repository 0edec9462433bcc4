#pragma once
// The settings and the card and description animations of the chapter box carousel, shared by
// the carousel screen and its stand-alone animation script. All tweens count the game's scaled
// time (the lobby runs at time scale 1).
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
}

namespace game {

class LevelBoxAnimSettings {
public:
    float movesmallstarttime = 0.1f;
    float movesmalltime = 0.5f;
    engine::Vector3 choosesmallscale{0.7f, 0.7f, 0.7f};
    engine::Ease movesmalldoease = engine::Ease::Linear;
    float choosebigstarttime = 0.1f;
    float choosebigtime = 0.5f;
    engine::Vector3 choosebigscale{1, 1, 1};
    engine::Ease choosebigdoease = engine::Ease::Linear;
    float tophidestarttime = 0.1f;
    float tophidetime = 0.5f;
    engine::Ease hidedoease = engine::Ease::Linear;
    float topshowstarttime = 0.1f;
    float topshowtime = 0.5f;
    engine::Ease showdoease = engine::Ease::Linear;

    // The card that stops being current: at the large scale now, shrinking after a pause.
    void PlaySmallAnimation(engine::RectTransform& card) const;
    // The card that becomes current: at the small scale now, growing after a pause.
    void PlayBigAnimation(engine::RectTransform& card) const;
    // The description shrinks to nothing after a pause.
    void PlayTopHide(engine::RectTransform& top) const;
    // The description grows from nothing after a pause; done runs when it is full size.
    void PlayTopShow(engine::RectTransform& top, std::function<void()> done) const;
};

}  // namespace game
