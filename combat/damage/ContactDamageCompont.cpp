/*
 * Queues a hit on whatever living body enters the trigger, using the owning actor's attack values
 * and faction.
 */
#include "combat/damage/ContactDamageCompont.h"

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/physics/Collider.h"

namespace game {

void ContactDamageCompont::OnTriggerEnter(engine::Collider& other) {
    // Measured from behind, so a body at the origin facing +z asks for the point nearest to (0, 0,
    // -2), on its own side of the target.
    const engine::Vector3 point = other.ClosestPoint(transform().position() - transform().forward() * kBehind);
    LifeAttribute* life = ActorAttributeCompont::LifeOf(other.gameObject());
    ActorAttribute* att = actorAttribute.Get();
    if (!life || !att) return;
    GameEntity* actor = att->GetGameEntity().Get();
    const EntityGroup* group = actor ? actor->GetCom<EntityGroup>() : nullptr;
    // The empty direction means a single-damage effect pushes the victim by nothing.
    GameMain::GetIns().GetGamePhysicsSystem().AddCollision(damagelist, att->GetAtackAttribute(),
                                                           group ? group->Group : EntityGroupType::Null, life, point, {});
}

}  // namespace game
