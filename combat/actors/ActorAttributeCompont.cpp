/*
 * Leads from a scene object to the life of the actor it belongs to; a missing link and a missing
 * life both give null, so callers need one test.
 */
#include "combat/actors/ActorAttributeCompont.h"

#include "combat/actors/LifeAttribute.h"
#include "engine/object/SceneObject.h"

namespace game {

ActorAttributeCompont* ActorAttributeCompont::Of(const engine::SceneObject& obj) {
    return obj.GetComponent<ActorAttributeCompont>();
}

LifeAttribute* ActorAttributeCompont::LifeOf(const engine::SceneObject& obj) {
    const ActorAttributeCompont* link = Of(obj);
    return link ? link->lifeAttribute.Get() : nullptr;
}

}  // namespace game
