#pragma once
// Hits do not push the actor: on every authored frame of the whole window the body drops every
// knock-back push it carries.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class ActorPhysics;

class CantHitMove : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<ActorPhysics> m_body;
};

}  // namespace game
