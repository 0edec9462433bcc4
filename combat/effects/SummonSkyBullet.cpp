/*
 * Drops a volley of bullets from above: Fire works out the aim points once and Strike handles each
 * one, computing a start high above the point, then making the bullet or queueing it. Both paths
 * hand over the same start, rotation and travel. The warning circle is drawn on the aim point
 * itself, not where the bullet starts.
 */
#include "combat/effects/SummonSkyBullet.h"

#include "SummonSkyBulletData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/StateBase.h"
#include "combat/bullets/BulletData.h"
#include "combat/effects/DelayShoot.h"
#include "combat/movement/VolleyAim.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void SummonSkyBullet::Fire() {
    GameEntity* caster = m_entity.Get();
    if (!caster) return;
    GameEntity* reference = VolleyAim::Reference(*caster, m_data->targettype() == rec::TrailData::Traget);
    if (!reference) return;
    const auto points = VolleyAim::Points(reference->transform().position(), reference->transform().forward(),
                                          m_data->randomtype(), m_data->minradius(), m_data->targetradius(), m_data->degree(),
                                          m_data->startdegree(), m_data->shootcount());
    for (const engine::Vector3& q : points) {
        if (!caster->IsAlive()) return;
        Strike(*caster, q);
    }
}

void SummonSkyBullet::Strike(GameEntity& caster, engine::Vector3 q) {
    BulletRecord bullet = BulletDataConfig::GetBullet(m_data->bulletid());
    // An unknown bullet id skips the strike, warning circle included; past this check the record
    // can be dereferenced.
    if (!bullet) {
        CombatLog::WarnOnce("sky strike: bullet id " + std::to_string(m_data->bulletid()) + " has no record");
        return;
    }
    const ActorAttribute* att = caster.GetCom<ActorAttribute>();
    if (!att) return;
    const engine::Vector3 travel = engine::Vector3::down() * (m_data->shootspeed() * m_data->lifetime());
    // Going back along the travel puts the start above the aim point. With speed 10, lifetime 2
    // and targetheight 1, travel is 20 down and the start is 21 above q, so the bullet covers its
    // travel and ends 1 above q.
    const engine::Vector3 start = q + engine::Vector3(0, m_data->targetheight(), 0) - travel;
    // A zero speed or lifetime leaves no direction to look along, so the identity rotation is
    // used.
    const engine::Quaternion rot =
        travel.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(travel) : engine::Quaternion::identity();
    const EntityGroup* own = caster.GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    // A delayed shot has its start, rotation and travel fixed now; a caster or target that moves
    // during the delay does not shift the strike.
    if (m_data->shootdelay() > 0) {
        auto shot = std::make_unique<DelayShoot>();
        shot->bulletData = bullet;
        shot->attackdata = att->GetAtackAttribute();
        shot->parat = &caster.gameObject();
        shot->pos = start;
        shot->rot = rot;
        shot->shootvp = travel;
        shot->lifetime = m_data->lifetime();
        shot->group = group;
        shot->delayTime = m_data->shootdelay();
        GameMain::GetIns().GetSingleActionSystem().AddAction(std::move(shot));
    } else {
        BulletData::CreatBullet(bullet, att->GetAtackAttribute(), {}, &caster.gameObject(), start, rot, travel, m_data->lifetime(),
                                group);
    }
    const float range = BulletData::GetDamageRange(*bullet);
    if (m_data->showwarning() && range > VolleyAim::kWarningMinRange)
        VolleyAim::ShowWarning(caster, m_data->rangeindex(), range, q, m_data->warningtime());
}

}  // namespace game
