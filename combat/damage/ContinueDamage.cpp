/*
 * Turns a damage-over-time record into a ContinueAttack and gives it to the victim, which owns it
 * from then on.
 */
#include "combat/damage/ContinueDamage.h"

#include "DamageEffectData.pb.h"
#include "combat/base/ContinueAttack.h"
#include "combat/actors/LifeAttribute.h"
#include "core/DamagePair.h"

namespace game {

void ContinueDamage::DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul) {
    // The cast also yields null for an empty reference, so a victimless blast pair stops here.
    auto* victim = dynamic_cast<LifeAttribute*>(pair.hit.Get());
    if (!victim) return;
    const rec::ContinueDamage& c = data.continuedamage();
    // The tick list is copied out of the record, so the attack keeps its own.
    ContinueAttack::Params p;
    p.id = data.id();
    p.continueeff = c.continueeff();
    p.anchorType = c.anchortype();
    p.damagelist.assign(c.damagelist().begin(), c.damagelist().end());
    p.damageFrame = c.damageframe();
    p.damageCount = c.damagecount();
    p.damagePercent = c.damagepercent();
    victim->DoContinueAttack(std::make_unique<ContinueAttack>(std::move(p), pair, mul));
}

}  // namespace game
