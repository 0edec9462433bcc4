/*
 * Adds the crit bonuses to the burst's bundle while BuffWindowEffect's Init builds it, so later
 * attribute changes don't alter them.
 */
#include "combat/presentation/ActorBurst.h"

namespace game {

void ActorBurst::Extend(AttributeBuff& buff, const ActorAttribute& att) {
    const float critDamage = att.GetAttribute(AttType::BurstCritDamageAdd);
    if (critDamage <= kMinBonus) return;
    buff.AddAtt(AttType::Crit, 1);
    buff.AddAtt(AttType::CritDmg, critDamage);
}

}  // namespace game
