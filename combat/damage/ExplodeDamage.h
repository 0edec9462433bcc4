#pragma once
// An area blast: every enemy body in the sphere gets a new queued hit of the record's list,
// pushed away from the centre and lifted. The new hits join the pass that is being resolved, so
// chained blasts go off in the same step.
namespace rec {
class DamageEffectData;
}

namespace game {

struct DamagePair;

class ExplodeDamage {
public:
    // The pair's victim and multiplier are not used: the blast happens with or without a victim.
    static void DoDamage(const rec::DamageEffectData& data, const DamagePair& pair);

    static constexpr float kEffectSeconds = 2;
    static constexpr float kLift = 2;
};

}  // namespace game
