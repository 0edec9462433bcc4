#pragma once
// Freezes whole component systems while the window plays: on every authored frame from the first
// to the last, each listed system skips one logic step (and the frame update after it).
#include "combat/actors/IActionEffect.h"

namespace rec {
class StopGameSystemData;
}

namespace game {

class StopGameSystem : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::StopGameSystemData* m_data = nullptr;
};

}  // namespace game
