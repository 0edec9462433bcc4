#pragma once
// Drains the energy gauge while the burst plays: on every authored frame from the window's first
// to before its last, consumeValue / (BurstTimeRate + 1) points, so a higher rate makes the
// gauge last longer. A divisor that is not above 0 counts as 1 (with a log line).
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class ConsumeEnergyData;
}

namespace game {

class ActorAttribute;
class EnergyAttribute;

class ConsumeEnergy : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ConsumeEnergyData* m_data = nullptr;
    engine::Ref<EnergyAttribute> m_energy;
    engine::Ref<ActorAttribute> m_att;
};

}  // namespace game
