/*
 * Expresses a heal as an attack of negative strength: an amount of 50 is sent as Attack -50.
 */
#include "combat/presentation/HealLife.h"

#include "combat/tables/AttTable.h"
#include "combat/actors/LifeAttribute.h"
#include "engine/object/SceneObject.h"

namespace game {

void HealLife(LifeAttribute& life, float amount) {
    const AttTable heal{{AttType::Attack, -amount}};
    life.DoAttack(0, heal, 1, life.transform().position(), engine::Vector3::zero(), EntityGroupType::Player);
}

}  // namespace game
