/*
 * Runs a timer that, once its period is over, looks for a target direction and fires a fan of
 * missiles along it. Update finds the direction and restarts the timer; Fire then looks up the
 * bullet and creates one per missile. Fire relies on Update having checked the entity and its
 * components in the same step.
 */
#include "combat/passive/TrackingMissile5Second.h"

#include <cmath>

#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/actors/EntityGroup.h"
#include "combat/bullets/BulletData.h"
#include "combat/tables/BulletDataConfig.h"
#include "core/GameEntity.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {
constexpr float kNoTargetSqr = 0.0001f;
}

void TrackingMissile5Second::Init(GameEntity& entity) {
    m_att = entity.GetCom<ActorAttribute>();
    m_entity = &entity;
    auto config = AttDataConfig::GetIns();
    m_bulletid = config ? config->trackmessileid() : 0;
}

engine::Vector3 TrackingMissile5Second::MissileDir(engine::Vector3 dir, int k) {
    // Missiles 1, 2 and 3 get -25, 0 and 25 degrees, so the second flies straight along dir.
    const float degrees = kFirstAngle + kAngleStep * static_cast<float>(k - 1);
    return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * dir;
}

// A value of 1.2 gives 2 missiles and exactly 3 gives 3.
int TrackingMissile5Second::MissileCount(float value) {
    // Missile k is followed by the next while value > k: ceil(value) in all.
    return value > 0 ? static_cast<int>(std::ceil(value)) : 0;
}

void TrackingMissile5Second::Update(float dt) {
    m_dt += dt;
    if (m_dt <= kPeriodSeconds) return;
    // Holding the timer at the period, not at 0, lets the next step pass the check again, so the
    // search repeats without the time growing.
    m_dt = kPeriodSeconds;
    GameEntity* entity = m_entity.Get();
    ActorAttribute* att = m_att.Get();
    EntityGroup* group = entity ? entity->GetCom<EntityGroup>() : nullptr;
    if (!group || !att) return;
    const engine::Vector3 targetDir = group->GetAnimDirByGroup(att->GetAttribute(AttType::AimingRange), 0);
    // A near-zero direction means no target was found; leaving here keeps the timer full.
    if (targetDir.sqrMagnitude() <= kNoTargetSqr) return;
    // Restarted before firing, so an unknown bullet id also waits a whole period before it is
    // tried and logged again.
    m_dt = 0;
    Fire(targetDir);
}

void TrackingMissile5Second::Fire(engine::Vector3 targetDir) {
    BulletRecord bullet = BulletDataConfig::GetBullet(m_bulletid);
    if (!bullet) {
        engine::LogError("子弹ID错误:" + std::to_string(m_bulletid));
        return;
    }
    GameEntity* entity = m_entity.Get();
    ActorAttribute* att = m_att.Get();
    const EntityGroup* group = entity->GetCom<EntityGroup>();
    const engine::Transform& t = entity->transform();
    const engine::Vector3 start = t.position() + t.forward() + engine::Vector3::up();
    const int count = MissileCount(value);
    for (int k = 1; k <= count; ++k) {
        const engine::Vector3 dir = MissileDir(targetDir, k);
        std::shared_ptr<const AttTable> table = att->GetAtackAttribute();
        BulletData::CreatBullet(bullet, table, {}, {}, start, engine::Quaternion::LookRotation(dir), dir.normalized() * kLaunchSpeed,
                                kLifeSeconds, group->Group);
    }
}

}  // namespace game
