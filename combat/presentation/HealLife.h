#pragma once
// The heal that skill effects give: one DoAttack of the player faction with a negative Attack of
// the amount, at the entity's position, with no direction and multiplier 1.
namespace game {

class LifeAttribute;

void HealLife(LifeAttribute& life, float amount);

}  // namespace game
