/*
 * Connects the physics queue and the damage-over-time ticks to DamageEffect, which neither of them
 * has to know; without Install no pair reaches it from here.
 */
#include "combat/damage/DamagePairResolver.h"

#include "combat/base/ContinueAttack.h"
#include "combat/damage/DamageEffect.h"
#include "core/GameMain.h"

namespace game {

void DamagePairResolver::Install() {
    GameMain::GetIns().GetGamePhysicsSystem().SetResolver(&DamagePairResolver::Resolve);
    ContinueAttack::SetTickRunner(&DamageEffect::DoDamageById);
}

void DamagePairResolver::Resolve(DamagePair& pair) { DamageEffect::CalculationDamage(pair); }

}  // namespace game
