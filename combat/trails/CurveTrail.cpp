/*
 * Bends a flight by easing the speed first and then rotating the velocity. The turn speed is state
 * carried from step to step, while the side is fixed at construction.
 */
#include "combat/trails/CurveTrail.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace game {

CurveTrail::CurveTrail(const rec::CurveTrailData& data)
    : m_data(data), m_speed(std::fabs(data.yrotatespeed())), m_turnsRight(data.yrotatespeed() > 0) {}

void CurveTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                       engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    SlowMonsterBullet(rig);
}

void CurveTrail::Update(engine::Rigidbody& rig, float dt) {
    CurrectVp = EaseSpeed(rig.velocity(), m_data.speedeasetype(), m_data.speedpara(), dt);
    if (IsZero(CurrectVp)) return;
    const float p = m_data.rotatepara();
    switch (m_data.rotateeasetype()) {
        // Drag takes a share: 90 degrees per second with p 0.5 and dt 0.02 becomes 89.1.
        case rec::TrailData::Drag: m_speed = std::max(m_speed - m_speed * p * dt, 0.0f); break;
        case rec::TrailData::Acceleration: m_speed = std::max(m_speed + p * dt, 0.0f); break;
        default: break;
    }
    const float a = m_speed * dt;
    const float degrees = m_turnsRight ? a : -a;
    // m_turnDegrees starts as NaN, which differs from every number, so the first step that gets
    // here builds the rotation.
    if (degrees != m_turnDegrees) {
        m_turnDegrees = degrees;
        m_turn = TurnRotation(degrees);
    }
    CurrectVp = m_turn * CurrectVp;
    rig.SetVelocity(CurrectVp);
}

}  // namespace game
