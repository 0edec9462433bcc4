/*
 * On start, has GameSound create a positional source and hangs it under this object at zero
 * offset.
 */
#include "core/PlaySoundCompont.h"

#include "core/GameSound.h"
#include "core/SoundClips.h"
#include "engine/object/SceneObject.h"

namespace game {

void PlaySoundCompont::Start() {
    // The template's volume is taken only together with its clip; a clip set beforehand keeps its
    // own volume.
    if (const SoundClips* sounds = gameObject().GetComponent<SoundClips>(); !audio && sounds && !sounds->clips.empty()) {
        audio = sounds->clips.front();
        volume = sounds->volume;
    }
    engine::AudioSource* src = GameSound::GetIns().PlaySound(audio, transform().position(), volume, 5);
    if (!src) return;
    src->transform().SetParent(&transform(), false);
    src->transform().SetLocalPosition({});
    src->transform().SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace game
