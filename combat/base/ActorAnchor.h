#pragma once
// The attachment points, effect templates and sound clips of an actor or gun model: a behaviour
// on the model's root object, filled from the model's template.
//
// Templates name their attachment points: when the component wakes on an instantiated model,
// every descendant named after an ActorAnchorType member ("GunAchor", "BuffPos", ...) becomes an
// anchor of that type, in depth-first child order, and the clips of the template's sound part
// (SoundClips) become its sound list. Code that builds a model may add anchors,
// effect templates and clips itself.
#include <memory>
#include <vector>

#include "combat/base/ActorAnchorType.h"
#include "core/GameSound.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace rec {
class PrefabData;
}

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ActorAnchor : public engine::Component {
public:
    struct AnchorData {
        ActorAnchorType actorAnchorType = ActorAnchorType::RightHand;
        engine::Ref<engine::SceneObject> trans;
    };

    // Binds the template's named attachment points.
    void Awake() override;

    // The first anchor of the type whose object still exists; null when there is none.
    engine::Transform* GetTransByAnchor(ActorAnchorType type) const;
    // The effect template or clip at index; null when the index is outside the list.
    std::shared_ptr<const rec::PrefabData> GetEffect(int index) const;
    GameSound::Clip GetSound(int index) const;

    std::vector<AnchorData> actorAnchorTypes;
    std::vector<std::shared_ptr<const rec::PrefabData>> effects;
    std::vector<GameSound::Clip> audioClips;
};

}  // namespace game
