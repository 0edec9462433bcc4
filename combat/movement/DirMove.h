#pragma once
// A straight run: the velocity is the actor's forward at the action's start times the record's
// speed, asked on every authored frame up to (not including) the end frame, so later turning
// does not bend the run.
#include "combat/actors/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {

class ActorPhysics;

class DirMove : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<ActorPhysics> m_body;
    engine::Vector3 m_moveDir;
};

}  // namespace game
