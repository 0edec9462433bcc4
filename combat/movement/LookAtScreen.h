#pragma once
// Facing the camera: at the window's first authored frame the body turns at once against the
// camera rig's flat forward.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class ActorPhysics;

class LookAtScreen : public IActionEffect {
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
