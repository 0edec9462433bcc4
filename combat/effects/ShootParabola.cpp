/*
 * Picks a landing point around a centre and lobs a bullet from the anchor to it. The centre is the
 * caster's own position unless the record asks for the AI's target; VolleyAim finds the AI and
 * makes the shot.
 */
#include "combat/effects/ShootParabola.h"

#include "combat/movement/RandomPositon.h"

#include "ShootParabolaData.pb.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/VolleyAim.h"
#include "core/GameEntity.h"

namespace game {

void ShootParabola::Fire() {
    GameEntity* caster = m_entity.Get();
    const engine::Transform* anchor =
        AttackLayerMask::GetAttackTrans(caster, static_cast<ActorAnchorType>(m_data->actoranchortype()));
    if (!anchor) return;
    engine::Vector3 centre = caster->transform().position();
    if (m_data->targettype() == rec::TrailData::Traget) {
        IAiTarget* ai = VolleyAim::Ai(*caster);
        GameEntity* target = ai ? ai->GetTarget().Get() : nullptr;
        // In target mode a missing AI or target cancels the shot; it does not fall back to the
        // caster's position.
        if (!target) return;
        centre = target->transform().position();
    }
    const engine::Vector3 q = RandomPositon::GetRandomRoundPos(centre, engine::Vector3::forward(), 0, m_data->targetradius(), 360);
    VolleyAim::LobShot(*caster, *anchor, m_data->bulletid(), m_data->shootspeed(), q, m_data->showwarning(), m_data->rangeindex());
}

}  // namespace game
