#pragma once
// Damage over time: the victim runs the record's tick list on its own clock, carrying the pair
// (and with it the attacker's table) until the ticks are spent.
namespace rec {
class DamageEffectData;
}

namespace game {

struct DamagePair;

class ContinueDamage {
public:
    // Nothing without a victim; otherwise the victim's LifeAttribute starts (or lengthens) it.
    static void DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul);
};

}  // namespace game
