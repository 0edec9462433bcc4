/*
 * Turns the "sound" part of a template node into a component on the object being built, through a
 * callback handed to the prefab instantiator.
 */
#include "core/SoundClips.h"

#include "PrefabData.pb.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/SceneObject.h"

namespace game {

void SoundClips::RegisterPrefabPart() {
    engine::PrefabInstantiator::RegisterPart("sound", [](engine::SceneObject& obj, const rec::PrefabNode& node) {
        // A node without the part gets no component, not an empty one.
        if (!node.has_sound()) return;
        auto* sounds = obj.AddComponent<SoundClips>();
        for (const std::string& name : node.sound().clips()) sounds->clips.push_back(GameSound::LoadClip(name));
        sounds->volume = node.sound().volume();
    });
}

}  // namespace game
