/*
 * Equips an actor's scene object with a layer, a collider, a link to its life and anchors.
 * Components already present are kept, so a repeated call adds no duplicates, but the layer and
 * the life link are written again each time.
 */
#include "combat/bodies/SceneActorBody.h"

#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

namespace game {

void SceneActorBody::Give(GameEntity& actor, engine::Vector3 size) {
    engine::SceneObject& obj = actor.gameObject();
    const EntityGroup* group = actor.GetCom<EntityGroup>();
    // An actor without an EntityGroup counts as not being the player and lands on the "Monster"
    // layer.
    const bool player = group && group->Group == EntityGroupType::Player;
    obj.SetLayer(engine::Layers::NameToLayer(player ? "PlayerActor" : "Monster"));
    // The size applies just to a collider added here; an existing one keeps its own.
    if (!obj.GetComponent<engine::BoxCollider>()) obj.AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* link = obj.GetComponent<ActorAttributeCompont>();
    if (!link) link = obj.AddComponent<ActorAttributeCompont>();
    link->lifeAttribute = actor.GetCom<LifeAttribute>();
    GiveAnchors(actor);
}

void SceneActorBody::GiveAnchors(GameEntity& actor) {
    engine::SceneObject& obj = actor.gameObject();
    if (obj.GetComponent<ActorAnchor>()) return;
    auto* anchor = obj.AddComponent<ActorAnchor>();
    for (int k = 0; k < static_cast<int>(ActorAnchorType::End); ++k)
        anchor->actorAnchorTypes.push_back({static_cast<ActorAnchorType>(k), &obj});
}

}  // namespace game
