#pragma once
// Starts the energy burst at the window's first frame: the gauge enters its in-use state, and
// when the actor's BurstRestoreHp is above 0.0001 it heals that share of its Hp.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;
class EnergyAttribute;
class LifeAttribute;

class ActorBrustStart : public IActionEffect {
public:
    static constexpr float kMinRestore = 0.0001f;

    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<ActorAttribute> m_att;
    engine::Ref<LifeAttribute> m_life;
    engine::Ref<EnergyAttribute> m_energy;
};

}  // namespace game
