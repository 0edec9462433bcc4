#pragma once
// What the screen framework asks of the sound service, registered by the program at start-up
// (the service is not below this layer yet). Every hook may be left empty; the framework then
// does nothing.
#include <functional>
#include <memory>

#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace game {

struct UIFrameworkHooks {
    // Makes the sound service hear from the scene's game camera (empty: nothing).
    std::function<void(engine::Ref<engine::Camera> gamecam)> setSoundCamera;
    // Plays a clip once on the interface sound source / makes it the looping music (empty: nothing).
    std::function<void(std::shared_ptr<const engine::AudioClip>)> playSound;
    std::function<void(std::shared_ptr<const engine::AudioClip>)> playMusic;

    static UIFrameworkHooks& Get();
};

}  // namespace game
