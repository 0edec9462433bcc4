#pragma once
// A lobbed shot: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, one ballistic bullet is lobbed from the launch anchor to
// a random point within targetRadius of the target (Traget) or of the caster (otherwise).
#include "combat/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/object/Ref.h"

namespace rec {
class ShootParabolaData;
}

namespace game {

class GameEntity;

class ShootParabola : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Fire();
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShootParabolaData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_shootfram;
};

}  // namespace game
