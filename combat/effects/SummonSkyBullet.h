#pragma once
// A sky strike: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, shootCount bullets fall straight down onto points around
// the target (Traget) or the caster, at once or after shootDelay seconds of game time. The
// velocity handed over is the whole travel (shootSpeed x lifeTime downwards), so a straight
// bullet reaches its aim point one second after it is made. The warning circle shows when the
// strike is scheduled.
#include "combat/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace rec {
class SummonSkyBulletData;
}

namespace game {

class GameEntity;

class SummonSkyBullet : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Fire();
    void Strike(GameEntity& caster, engine::Vector3 q);
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::SummonSkyBulletData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_shootfram;
};

}  // namespace game
