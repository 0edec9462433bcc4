#pragma once
// Plays its clip at its own position for five seconds when it starts; the sound follows the object.
#include <memory>

#include "engine/object/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

class PlaySoundCompont : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> audio;
    float volume = 1;

    void Start() override;
};

}  // namespace game
