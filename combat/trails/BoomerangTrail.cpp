/*
 * Drives a three-step flight in which Update moves m_step from Outward to Hovering to Returning
 * and never back. Shoot must come first, since it stores the launch speed that caps the return and
 * the body that LifeTimeUpdate measures. LifeTimeUpdate reads the same m_step to decide when
 * arrival counts.
 */
#include "combat/trails/BoomerangTrail.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void BoomerangTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                           engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    m_maxSpeed = startVp.magnitude();
    m_rig = &rig;
}

void BoomerangTrail::Update(engine::Rigidbody& rig, float dt) {
    CurrectVp = rig.velocity();
    switch (m_step) {
        case Outward: {
            // Drag is a fixed loss per second here, not a share of the speed: at speed 10 with
            // drag 5 and dt 0.02 the result is 9.9.
            float m = CurrectVp.magnitude() - m_data.drag() * dt;
            if (m < kStopSpeed) {
                m_step = Hovering;
                m = 0;
            }
            CurrectVp = CurrectVp.normalized() * m;
            break;
        }
        case Hovering:
            CurrectVp = {};
            m_holdTime += dt;
            if (m_holdTime >= m_data.holdtime()) {
                m_step = Returning;
                m_backVp = -StartVp;
            }
            break;
        case Returning: {
            float m = CurrectVp.magnitude();
            if (m < m_maxSpeed) {
                // After the hover the body has no direction of its own, so the reversed launch
                // supplies it; m is still 0, so drag 5 and dt 0.02 start the return at 0.1.
                if (m == 0) CurrectVp = m_backVp;
                m = std::min(m + m_data.drag() * dt, m_maxSpeed);
            }
            engine::SceneObject* anchor = ShootAnchor.Get();
            if (m_data.backtotype() == rec::BoomerangTrailData::BackToAnchor && anchor)
                CurrectVp = RotateTowards(CurrectVp, anchor->transform().position() - rig.transform().position(), dt);
            CurrectVp = CurrectVp.normalized() * m;
            break;
        }
    }
    rig.SetVelocity(CurrectVp);
}

bool BoomerangTrail::LifeTimeUpdate(float dt) {
    if (!m_data.isbackdestroy()) return Trail::LifeTimeUpdate(dt);
    m_time += dt;
    if (m_time > m_data.maxdestroytime()) return true;
    const bool toAnchor = m_data.backtotype() == rec::BoomerangTrailData::BackToAnchor;
    engine::SceneObject* anchor = ShootAnchor.Get();
    if (toAnchor && !anchor) return true;
    // Before the return the body may still be near its launch point, which would pass for an
    // arrival.
    if (m_step != Returning) return false;
    const engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return false;
    const engine::Vector3 back = toAnchor ? anchor->transform().position() : StartPos;
    return (rig->transform().position() - back).sqrMagnitude() < kArrivalSqr;
}

}  // namespace game
