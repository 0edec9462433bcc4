#pragma once
// The damage road: a queued hit names damage effect ids; each id's record in the bullet table
// decides what happens (one hit, damage over time, an area blast that queues more hits).
namespace rec {
class DamageEffectData;
}

namespace game {

struct DamagePair;

class DamageEffect {
public:
    // Resolves one queued pair: every id of its list in order with multiplier 1; an id without a
    // record is skipped (reported once per id).
    static void CalculationDamage(const DamagePair& pair);
    // Applies one record to one pair by the record's kind; kinds without behaviour do nothing.
    static void DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul);
    // The reach of the effect: a blast's radius, 0 for the others.
    static float GetDamageRange(const rec::DamageEffectData& data);
    // Runs one id (damage over time ticks come here); an id without a record does nothing.
    static void DoDamageById(int id, const DamagePair& pair, float mul);
};

}  // namespace game
