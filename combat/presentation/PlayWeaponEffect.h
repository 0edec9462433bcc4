#pragma once
// A kind that does nothing: old skills still carry it, so it is created and ignored.
#include "combat/actors/IActionEffect.h"

namespace game {

class PlayWeaponEffect : public IActionEffect {
public:
    // Reads nothing but its record's type, which keeps the record known to readers of skill text.
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int, float) override {}
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}
};

}  // namespace game
