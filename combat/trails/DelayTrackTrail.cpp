/*
 * Leaves the launch velocity alone through a delay, then accelerates and steers towards a target
 * that Shoot may already have picked. Update advances the step and replaces a lost target;
 * LifeTimeUpdate reads that step, the target and its last known position to detect arrival. Shoot
 * must run first, as it fills the mask and the body they use.
 */
#include "combat/trails/DelayTrackTrail.h"

#include "combat/actors/AttackLayerMask.h"
#include "core/GameEntity.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DelayTrackTrail::ChooseTarget(engine::Vector3 point) {
    m_target.Reset();
    if (m_data.targettype() == rec::TrailData::Self) {
        m_target = ShootAnchor;
    } else if (GameEntity* e = FindNearestEnemy(point, m_mask)) {
        m_target = &e->gameObject();
    }
    // With no target found, the last known position stays as it was, and m_chosen keeps any
    // earlier success.
    if (engine::SceneObject* t = m_target.Get()) {
        m_lastTargetPos = t->transform().position();
        m_chosen = true;
    }
}

void DelayTrackTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                            engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    m_rig = &rig;
    m_mask = AttackLayerMask::GetGroupMask(group);
    m_lastTargetPos = startPos;
    ChooseTarget(startPos);
    m_step = Delaying;
    m_delay = 0;
}

void DelayTrackTrail::Update(engine::Rigidbody& rig, float dt) {
    if (m_step == Delaying) {
        m_delay += dt;
        // The step that completes the delay still returns with the velocity untouched; homing
        // begins with the next Update.
        if (m_delay >= m_data.delaytime()) {
            m_step = Homing;
            m_delay = 0;
        }
        return;
    }
    CurrectVp = rig.velocity();
    const engine::Vector3 body = rig.transform().position();
    engine::SceneObject* target = m_target.Get();
    if (!target) {
        ChooseTarget(body);
        return;
    }
    m_lastTargetPos = target->transform().position();
    if (!IsZero(CurrectVp)) {
        CurrectVp += CurrectVp.normalized() * (m_data.speeda() * dt);
    } else {
        // A standing body has no direction to accelerate along, so it is started along the ground
        // towards the target.
        engine::Vector3 flat = m_lastTargetPos - body;
        flat.y = 0;
        CurrectVp = flat.normalized() * (m_data.speeda() * dt);
    }
    if (CurrectVp.sqrMagnitude() > m_maxSpeedSqr) CurrectVp = CurrectVp.normalized() * m_data.maxspeed();
    // A refusal by Steer also drops this step's acceleration, as the body's velocity is not
    // written.
    if (!Steer(CurrectVp, body, m_lastTargetPos, m_data.force() * dt)) return;
    rig.SetVelocity(CurrectVp);
}

bool DelayTrackTrail::LifeTimeUpdate(float dt) {
    if (!m_data.isbackdestroy()) return Trail::LifeTimeUpdate(dt);
    m_time += dt;
    if (m_time > m_data.maxdestroytime()) return true;
    if (m_step != Homing || !m_chosen) return false;
    const engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return false;
    const engine::SceneObject* target = m_target.Get();
    const engine::Vector3 goal = target ? target->transform().position() : m_lastTargetPos;
    return (rig->transform().position() - goal).sqrMagnitude() < kArrivalSqr;
}

}  // namespace game
