#pragma once
// A barrage: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, the entity fires from its launch anchor one bullet with a
// random spread of +-size degrees (Single), count bullets size degrees apart centred on the
// anchor's flat forward plus startDegree (Arc), or count parallel bullets size units apart
// (Line). Each bullet gets a fresh attack table of the entity.
#include "combat/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/object/Ref.h"

namespace rec {
class ShootBulletsData;
}

namespace game {

class GameEntity;

class ShootBullets : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Fire();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShootBulletsData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_shootfram;
};

}  // namespace game
