#pragma once
// Standing: an effect that does nothing, so an action can be authored as a plain stand.
#include "combat/actors/IActionEffect.h"

namespace game {

class Stand : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int, float) override {}
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}
};

}  // namespace game
