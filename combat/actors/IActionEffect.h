#pragma once
// The contract of an action effect: created at each start of its action, handed every authored
// frame the action reaches (UpdateEffect, frame 0 at the start) or, in logic frames that reach no
// new authored frame, the current one again (RepeatUpdateEffect), and stopped when the action ends.
// An effect may end its own action, skill or entity from inside these calls; the action keeps the
// effect alive until the call returns.
namespace rec {
class ActionEffectBase;
}

namespace game {

class StateBase;

class IActionEffect {
public:
    virtual ~IActionEffect() = default;
    // The record belongs to the entity template and outlives the effect.
    virtual void Init(const rec::ActionEffectBase& aeb, StateBase& state) = 0;
    virtual void UpdateEffect(int frame, float dtscale) = 0;
    virtual void RepeatUpdateEffect(int frame, float dtscale) = 0;
    virtual void StopEffect() = 0;
};

}  // namespace game
