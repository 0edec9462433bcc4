#pragma once
// The rules from a faction to what it attacks: the physics layers of the bodies it hits, the
// factions it aims at, the layer of its bullets; an entity's anchors; whether an entity can still
// be aimed at.
#include <cstdint>

#include "combat/base/ActorAnchorType.h"
#include "core/EntityGroupType.h"

namespace engine {
class Transform;
}

namespace game {

class GameEntity;

class AttackLayerMask {
public:
    // The anchor of the entity's ActorAnchor; null without entity, anchor component or anchor.
    static engine::Transform* GetAttackTrans(const GameEntity* entity, ActorAnchorType type);
    // The physics layer mask a faction hits: Player the layer "Monster", Monster the layer
    // "PlayerActor", others nothing.
    static uint32_t GetAttackMask(EntityGroupType attackGroup);
    // The faction mask a faction attacks: Player attacks Monster, Monster attacks Player, others none.
    static int GetGroupMask(EntityGroupType attackGroup);
    // The layer of a faction's bullets: "PlayerAttack", "MonsterAttack", otherwise the default layer 0.
    static int GetBulletLayerByGroup(EntityGroupType attackGroup);
    // True when the entity exists and has a LifeAttribute that is not dead.
    static bool CanAminCheck(const GameEntity* entity);
};

}  // namespace game
