#pragma once
// A sky strike: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, shootCount bullets fall straight down onto points around
// the target (Traget) or the caster, at once or after shootDelay seconds of game time. The
// velocity handed over is the whole travel (shootSpeed x lifeTime downwards), so a straight
// bullet reaches its aim point one second after it is made. The warning circle shows when the
// strike is scheduled.
#include "SummonSkyBulletData.pb.h"
#include "combat/effects/RepeatingEffect.h"
#include "engine/math/Vector3.h"

namespace game {

class SummonSkyBullet
    : public RepeatingEffect<rec::SummonSkyBulletData, rec::summonSkyBulletData, &rec::SummonSkyBulletData::shootframe> {
private:
    void Fire() override;
    void Strike(GameEntity& caster, engine::Vector3 q);
};

}  // namespace game
