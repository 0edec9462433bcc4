#pragma once
// One direct hit: knock-back, a hit effect, then the victim's damage roll.
namespace rec {
class DamageEffectData;
}

namespace game {

struct DamagePair;

class SingleDamage {
public:
    // Nothing without a victim. The victim's body is pushed by the pair's direction (drag 10), the
    // hit effect is placed at the pair's position looking back along the hit for 1.5 seconds, then
    // the victim takes the hit with the record's id as damage id.
    static void DoDamage(const rec::DamageEffectData& data, const DamagePair& pair, float mul);

    static constexpr float kPushDrag = 10;
    static constexpr float kEffectSeconds = 1.5f;
};

}  // namespace game
