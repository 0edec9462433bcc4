#pragma once
// Which factions a faction attacks, and whether an entity can still be aimed at.
#include "core/EntityGroupType.h"

namespace game {

class GameEntity;

class AttackLayerMask {
public:
    // The faction mask a faction attacks: Player attacks Monster, Monster attacks Player, others none.
    static int GetGroupMask(EntityGroupType attackGroup);
    // True when the entity exists and has a LifeAttribute that is not dead.
    static bool CanAminCheck(const GameEntity* entity);
};

}  // namespace game
