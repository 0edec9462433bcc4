#pragma once
// What the screen framework asks of services that live in other layers, registered by the
// program at start-up (the layers that answer them are not below this one yet). Every hook may
// be left empty; the framework then takes the neutral answer given beside it.
#include <functional>
#include <memory>

#include "data/TutorialStep.h"
#include "engine/object/SceneObject.h"

namespace engine {
class AudioClip;
}

namespace game {

struct UIFrameworkHooks {
    // A saved unfinished run exists (empty: none).
    std::function<bool()> hasRunSnapshot;
    // The saved state of a tutorial step, 0 while it is not done (empty: every step done).
    std::function<int(TutorialStep)> getTutorialStepState;
    // Makes the sound service hear from this camera object (empty: nothing).
    std::function<void(engine::SceneObject& camera)> setSoundCamera;
    // Plays a clip once on the interface sound source / makes it the looping music (empty: nothing).
    std::function<void(std::shared_ptr<const engine::AudioClip>)> playSound;
    std::function<void(std::shared_ptr<const engine::AudioClip>)> playMusic;

    static UIFrameworkHooks& Get();
};

}  // namespace game
