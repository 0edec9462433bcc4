#include "core/PlaySoundCompont.h"

#include "core/GameSound.h"
#include "engine/object/SceneObject.h"

namespace game {

void PlaySoundCompont::Start() {
    engine::AudioSource* src = GameSound::GetIns().PlaySound(audio, transform().position(), volume, 5);
    if (!src) return;
    src->transform().SetParent(&transform(), false);
    src->transform().SetLocalPosition({});
    src->transform().SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace game
