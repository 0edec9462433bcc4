#pragma once
// The attachment points, effect templates and sound clips of an actor or gun model: a behaviour
// on the model's root object.
//
// Stand-in until the body-side presentation exists: object templates cannot fill component fields
// yet, so the anchors are found by name (a descendant named after the ActorAnchorType member, for
// example "GunAchor") the first time they are asked for, and the effect and sound lists are empty
// unless code fills them.
#include <memory>
#include <vector>

#include "combat/ActorAnchorType.h"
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
        ActorAnchorType anchorType = ActorAnchorType::RightHand;
        engine::Ref<engine::SceneObject> anchor;
    };

    // The first anchor of the type whose object still exists; null when there is none.
    engine::Transform* GetTransByAnchor(ActorAnchorType type);
    // The effect template or clip at index; null when the index is outside the list.
    std::shared_ptr<const rec::PrefabData> GetEffect(int index) const;
    GameSound::Clip GetSound(int index) const;

    std::vector<AnchorData> anchorDatas;
    std::vector<std::shared_ptr<const rec::PrefabData>> effects;
    std::vector<GameSound::Clip> sounds;

private:
    void FindNamedAnchors();
    bool m_searched = false;
};

}  // namespace game
