#pragma once
// Plays its awake sound once when it first starts (the chest screen switches a disabled player on
// to hear it), and offers the interface sound and music calls that buttons and animation events
// of a template bind. Sound goes through the game's sound service (UIFrameworkHooks).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace game {

class UIPlaySoundMusic : public engine::Component {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    ClipPtr awakesound;  // may be absent

    // Once on the interface sound source.
    void PlaySound(ClipPtr clip);
    // As the looping music.
    void PlayMusic(ClipPtr clip);

    void Start() override;
};

}  // namespace game
