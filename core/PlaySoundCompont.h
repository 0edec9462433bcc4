#pragma once
// Plays its clip at its own position for five seconds when it starts; the sound follows the object.
// Without a clip of its own it plays the first of its template's sound part (SoundClips).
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
