#pragma once
// Sets an action's length from a weapon attribute: with WeaponAtt the action lasts
// floor(value x 30) logic frames (at least 1), divided by AttackSpeed when the attribute is
// WeaponSpeed, whatever its authored frame count. Acts once, in Init.
#include "combat/actors/IActionEffect.h"

namespace rec {
class ActionScaleData;
}

namespace game {

class ActionState;

class ActionScale : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int, float) override {}
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void WeaponAttScale();

    const rec::ActionScaleData* m_data = nullptr;
    ActionState* m_act = nullptr;  // the running action, when the state is one
};

}  // namespace game
