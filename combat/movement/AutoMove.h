#pragma once
// A straight run at move speed that bounces: each authored frame up to (not including) the end
// frame compares where the body stands with where the last step should have taken it. A body
// that fell short was blocked; the run is mirrored about the blocking line (the forward turned
// by twice its angle to the perpendicular of the shortfall) and the actor turns at once to it.
// The run starts straight ahead, since the start position is the first expectation.
#include "combat/actors/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;
class ActorPhysics;
class GameEntity;

class AutoMove : public IActionEffect {
public:
    // A shortfall up to this squared length (a thousandth of a unit) counts as arrived.
    static constexpr float kArrivedSqr = 0.000001f;

    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<ActorPhysics> m_body;
    engine::Ref<ActorAttribute> m_att;
    engine::Vector3 m_targetpos;  // where the body should stand after the last step
};

}  // namespace game
