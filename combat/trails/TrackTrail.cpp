/*
 * Steers the body towards a LifeAttribute it holds by reference, changing direction but not speed.
 * Shoot runs the first search after filling the mask that Search needs; Update searches again when
 * the reference no longer resolves.
 */
#include "combat/trails/TrackTrail.h"

#include "combat/actors/AttackLayerMask.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TrackTrail::Search(engine::Vector3 point) {
    GameEntity* e = FindNearestEnemy(point, m_mask);
    m_target = e ? e->GetCom<LifeAttribute>() : nullptr;
}

void TrackTrail::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                       engine::Vector3 startVp, float lifetime, EntityGroupType group) {
    Trail::Shoot(anchor, rig, startPos, startVp, lifetime, group);
    m_mask = AttackLayerMask::GetGroupMask(group);
    Search(startPos);
}

void TrackTrail::Update(engine::Rigidbody& rig, float dt) {
    CurrectVp = rig.velocity();
    const engine::Vector3 body = rig.transform().position();
    LifeAttribute* target = m_target.Get();
    if (!target) {
        // A new target is used from the next step; this one leaves the velocity alone.
        Search(body);
        return;
    }
    if (!Steer(CurrectVp, body, target->transform().position(), m_data.force() * dt)) return;
    rig.SetVelocity(CurrectVp);
}

}  // namespace game
