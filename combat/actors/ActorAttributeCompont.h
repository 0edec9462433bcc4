#pragma once
// The link from an actor's body collider back to the actor's life: a behaviour on the object that
// carries the collider. Hits found by physics queries reach the actor through it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class LifeAttribute;

class ActorAttributeCompont : public engine::Component {
public:
    engine::Ref<LifeAttribute> lifeAttribute;

    // The link on obj, or null.
    static ActorAttributeCompont* Of(const engine::SceneObject& obj);
    // The life behind obj's link while it exists (dead or not); null without link or life.
    static LifeAttribute* LifeOf(const engine::SceneObject& obj);
};

}  // namespace game
