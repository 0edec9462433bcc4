/*
 * Looks up damage effect ids and sends each record to the behaviour of its kind. Queued pairs come
 * in through CalculationDamage and ticks through DoDamageById, and both meet in DoDamage.
 */
#include "combat/damage/DamageEffect.h"

#include "DamageEffectData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/tables/BulletDataConfig.h"
#include "combat/damage/ContinueDamage.h"
#include "combat/damage/DamageEffectType.h"
#include "combat/damage/ExplodeDamage.h"
#include "combat/damage/SingleDamage.h"
#include "core/DamagePair.h"

namespace game {

void DamageEffect::CalculationDamage(const DamagePair& pair) {
    for (int id : pair.damagelist) {
        DamageRecord d = BulletDataConfig::GetDamage(id);
        if (!d) {
            CombatLog::WarnOnce("damage effect id " + std::to_string(id) + " has no record; skipped");
            // One bad id doesn't cost the victim the other effects of the list.
            continue;
        }
        DoDamage(*d, pair, 1);
    }
}

void DamageEffect::DoDamageById(int id, const DamagePair& pair, float mul) {
    // Unlike the queued road, a missing record goes unreported here.
    if (DamageRecord d = BulletDataConfig::GetDamage(id)) DoDamage(*d, pair, mul);
}

void DamageEffect::DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul) {
    // The kind is a plain number from data, so values outside the enum, as well as Null and All,
    // end in the default branch.
    switch (static_cast<DamageEffectType>(data.damageeffecttype())) {
        case DamageEffectType::SingleDamage: SingleDamage::DoDamage(data, pair, mul); return;
        case DamageEffectType::ContinueDamage: ContinueDamage::DoDamage(data, pair, mul); return;
        // The multiplier is dropped for blasts: the hits they queue start again at 1.
        case DamageEffectType::ExplodeDamage: ExplodeDamage::DoDamage(data, pair); return;
        default:
            CombatLog::WarnOnce("damage effect " + std::to_string(data.id()) + " has kind " +
                                std::to_string(data.damageeffecttype()) + ", which does nothing");
            return;
    }
}

float DamageEffect::GetDamageRange(const rec::DamageEffectData& data) {
    if (static_cast<DamageEffectType>(data.damageeffecttype()) == DamageEffectType::ExplodeDamage)
        return data.explodedamage().radius();
    return 0;
}

}  // namespace game
