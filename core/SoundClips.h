#pragma once
// The sound clips a template names in its "sound" part, loaded from the sound pack when the
// object is built: an actor or gun model's anchors take them as their sound list, a
// PlaySoundCompont on the same object its clip and volume. A name without a clip is logged and
// stays an empty entry, so the indices of the others hold.
#include <vector>

#include "core/GameSound.h"
#include "engine/object/Component.h"

namespace game {

class SoundClips : public engine::Component {
public:
    std::vector<GameSound::Clip> clips;
    float volume = 1;

    // Lets templates carry the part (once at start-up, with the other prefab parts).
    static void RegisterPrefabPart();
};

}  // namespace game
