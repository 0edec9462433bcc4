#pragma once
// A lobbed volley: on authored frames from the window's start to before its end, at the first
// frame and then every shootframe + 1 frames, shootCount ballistic bullets are lobbed from the
// launch anchor to points around the target (Traget) or the caster, scattered at random or
// spread evenly on an arc.
#include "combat/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/object/Ref.h"

namespace rec {
class ShootParabolaGroupData;
}

namespace game {

class GameEntity;

class ShootParabolaGroup : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Fire();
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShootParabolaGroupData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_shootfram;
};

}  // namespace game
