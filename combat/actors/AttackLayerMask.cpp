/*
 * Translates a faction into what its attacks reach and answers small questions about one entity,
 * null included. The faction functions are plain switches without per-actor state: Player and
 * Monster oppose each other, and another group gets 0 until it has a case in each switch.
 */
#include "combat/actors/AttackLayerMask.h"

#include "combat/base/ActorAnchor.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "engine/physics/Layers.h"

namespace game {

engine::Transform* AttackLayerMask::GetAttackTrans(const GameEntity* entity, ActorAnchorType type) {
    if (!entity || !entity->IsAlive()) return nullptr;
    ActorAnchor* anchor = entity->GetCom<ActorAnchor>();
    return anchor ? anchor->GetTransByAnchor(type) : nullptr;
}

uint32_t AttackLayerMask::GetAttackMask(EntityGroupType attackGroup) {
    // Both are pre-registered layers, so their indices never change; every hit test asks.
    static const uint32_t monsters = engine::Layers::MaskOf(engine::Layers::NameToLayer("Monster"));
    static const uint32_t players = engine::Layers::MaskOf(engine::Layers::NameToLayer("PlayerActor"));
    switch (attackGroup) {
        case EntityGroupType::Player: return monsters;
        case EntityGroupType::Monster: return players;
        default: return 0;
    }
}

// The enum value itself serves as the mask bit. EntityGroup's target search tests GroupMask &
// Group, so faction values must not share bits.
int AttackLayerMask::GetGroupMask(EntityGroupType attackGroup) {
    switch (attackGroup) {
        case EntityGroupType::Player: return static_cast<int>(EntityGroupType::Monster);
        case EntityGroupType::Monster: return static_cast<int>(EntityGroupType::Player);
        default: return 0;
    }
}

int AttackLayerMask::GetBulletLayerByGroup(EntityGroupType attackGroup) {
    int layer = 0;
    switch (attackGroup) {
        case EntityGroupType::Player: layer = engine::Layers::NameToLayer("PlayerAttack"); break;
        case EntityGroupType::Monster: layer = engine::Layers::NameToLayer("MonsterAttack"); break;
        default: break;
    }
    return layer < 0 ? 0 : layer;
}

bool AttackLayerMask::CanAminCheck(const GameEntity* entity) {
    if (!entity || !entity->IsAlive()) return false;
    const LifeAttribute* life = entity->GetCom<LifeAttribute>();
    // A missing LifeAttribute also means not aimable. That covers a dying actor, because
    // LifeAttribute::StartDeath removes the component before the death skill plays.
    return life && !life->IsDead;
}

}  // namespace game
