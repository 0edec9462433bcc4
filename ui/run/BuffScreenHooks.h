#pragma once
// What the buff screens ask of services that are not below this layer yet: the interface sound
// source's loop (the spinning reels' sound) and the tutorial checks made when a choice screen
// opens. The program sets them at start-up; an empty hook does nothing.
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace game {

struct BuffScreenHooks {
    std::function<void(std::shared_ptr<const engine::AudioClip>)> playLoopSound;
    std::function<void()> stopLoopSound;
    // The movement and energy-skill tutorial checks, in that order.
    std::function<void()> tutorialChecks;

    static BuffScreenHooks& Get() {
        static BuffScreenHooks hooks;
        return hooks;
    }
};

}  // namespace game
