#pragma once
// Every period of more than 5 s, once a target is in aiming range, fires ceil(value) homing
// missiles fanned from -25 degrees off the target direction in 25 degree steps. Without a target
// the search repeats every step until one comes into range.
#include "combat/passive/PassiveEffectBase.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;

class TrackingMissile5Second : public PassiveEffectBase {
public:
    static constexpr float kPeriodSeconds = 5;
    static constexpr float kFirstAngle = -25;
    static constexpr float kAngleStep = 25;
    static constexpr float kLaunchSpeed = 2;
    static constexpr float kLifeSeconds = 4;

    void Init(GameEntity& entity) override;
    void Update(float dt) override;

    // The direction of missile k (from 1): dir turned about the vertical by -25 + 25 (k - 1) degrees.
    static engine::Vector3 MissileDir(engine::Vector3 dir, int k);
    // How many missiles a value fires: ceil(value), none for value <= 0.
    static int MissileCount(float value);

private:
    void Fire(engine::Vector3 targetDir);

    float m_dt = 0;
    engine::Ref<ActorAttribute> m_att;
    engine::Ref<GameEntity> m_entity;
    int m_bulletid = 0;
};

}  // namespace game
