/*
 * Ties component classes to the strings that stored templates use for them, in a single call.
 */
#include "core/RegisterCoreComponents.h"

#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "core/GameSound.h"
#include "core/KeyBoard.h"
#include "core/VirtualJoy.h"
#include "core/PlaySoundCompont.h"
#include "core/ScreenShakeCompont.h"
#include "core/SoundClips.h"
#include "engine/object/ComponentRegistry.h"

namespace game {

// Each string has to stay as it is even if its C++ class is renamed, or existing templates would
// no longer match it.
void RegisterCoreComponents() {
    engine::ComponentRegistry::Register<CameraTargets>("CameraTargets");
    engine::ComponentRegistry::Register<GameCamera>("GameCamera");
    engine::ComponentRegistry::Register<GameSound>("GameSound");
    engine::ComponentRegistry::Register<KeyBoard>("KeyBoard");
    engine::ComponentRegistry::Register<VirtualJoy>("VirtualJoy");
    engine::ComponentRegistry::Register<PlaySoundCompont>("PlaySoundCompont");
    engine::ComponentRegistry::Register<ScreenShakeCompont>("ScreenShakeCompont");
    // SoundClips goes through its own registration function instead of the plain Register call.
    SoundClips::RegisterPrefabPart();
}

}  // namespace game
