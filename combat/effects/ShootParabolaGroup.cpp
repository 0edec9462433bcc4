/*
 * Fires one volley at a time: the aim points are worked out once around the target or the caster,
 * then a bullet is lobbed from the launch anchor to each. Nothing is fired when the caster, the
 * reference or the anchor is not found.
 */
#include "combat/effects/ShootParabolaGroup.h"

#include "ShootParabolaGroupData.pb.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/VolleyAim.h"
#include "core/GameEntity.h"

namespace game {

void ShootParabolaGroup::Fire() {
    GameEntity* caster = m_entity.Get();
    if (!caster) return;
    GameEntity* reference = VolleyAim::Reference(*caster, m_data->targettype() == rec::TrailData::Traget);
    const engine::Transform* anchor =
        AttackLayerMask::GetAttackTrans(caster, static_cast<ActorAnchorType>(m_data->actoranchortype()));
    if (!reference || !anchor) return;
    const auto points = VolleyAim::Points(reference->transform().position(), reference->transform().forward(),
                                          m_data->randomtype(), m_data->minradius(), m_data->targetradius(), m_data->degree(),
                                          m_data->startdegree(), m_data->shootcount());
    for (const engine::Vector3& q : points) {
        // Asked again before each bullet, so a caster that dies partway through a volley sends no
        // more of it.
        if (!caster->IsAlive()) return;
        VolleyAim::LobShot(*caster, *anchor, m_data->bulletid(), m_data->shootspeed(), q, m_data->showwarning(),
                           m_data->rangeindex());
    }
}

}  // namespace game
