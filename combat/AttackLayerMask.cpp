/*
 * Answers two stateless targeting questions: whom a faction attacks, and whether a candidate can
 * still be aimed at.
 */
#include "combat/AttackLayerMask.h"

#include "combat/LifeAttribute.h"
#include "core/GameEntity.h"

namespace game {

int AttackLayerMask::GetGroupMask(EntityGroupType attackGroup) {
    switch (attackGroup) {
        case EntityGroupType::Player: return static_cast<int>(EntityGroupType::Monster);
        case EntityGroupType::Monster: return static_cast<int>(EntityGroupType::Player);
        default: return 0;
    }
}

bool AttackLayerMask::CanAminCheck(const GameEntity* entity) {
    // Must come first, because the component lookup below goes through the entity pointer.
    if (!entity || !entity->IsAlive()) return false;
    const LifeAttribute* life = entity->GetCom<LifeAttribute>();
    return life && !life->IsDead;
}

}  // namespace game
