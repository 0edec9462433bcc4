#pragma once
// The scale animations of the chapter chooser: the information panel shrinks away while the
// player drags and grows back after, and the card the carousel settles on grows while the one
// before shrinks. Each routine runs on the chooser, in the game's scaled time, and takes over its
// target from any earlier routine, so a fast second settle never fights the first.
#include <cstdint>
#include <map>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Ease.h"

namespace game {

class UIChooseLevelAnimation : public engine::Component {
public:
    float tophidestarttime = 0.1f, tophidetime = 0.5f;
    engine::Ease hidedoease = engine::Ease::Linear;
    float topshowstarttime = 0.1f, topshowtime = 0.5f;
    engine::Ease showdoease = engine::Ease::Linear;
    float movesmallstarttime = 0.1f, movesmalltime = 0.5f;
    engine::Vector3 movesmallscale{0.8f, 0.8f, 0.8f};  // also the resting scale of every card
    engine::Ease movesmalldoease = engine::Ease::Linear;
    float choosebigstarttime = 0.1f, choosebigtime = 0.5f;
    engine::Vector3 choosebigscale{1, 1, 1};
    engine::Ease choosebigdoease = engine::Ease::Linear;

    void PlayHideAnimation(engine::Component& runner, engine::Transform& rect);
    void PlayShowAnimation(engine::Component& runner, engine::Transform& rect);
    void PlaySmallAnimation(engine::Component& runner, engine::Transform& rect);
    void PlayBigAnimation(engine::Component& runner, engine::Transform& rect);

private:
    void Play(engine::Component& runner, engine::Transform& rect, engine::Vector3 from, engine::Vector3 to,
              float delaySeconds, float seconds, engine::Ease ease);
    static engine::Task ScaleAfter(engine::Ref<engine::SceneObject> target, engine::Vector3 to, float delaySeconds,
                                   float seconds, engine::Ease ease);

    std::map<std::uint64_t, engine::TaskHandle> m_running;  // by target id (slot, generation)
};

}  // namespace game
