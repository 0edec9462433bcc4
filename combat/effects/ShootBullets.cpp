/*
 * Fires one volley whenever the base class's interval counter says so. Fire reads the anchor's
 * pose once, then the shape decides position and direction for each call of the shoot lambda,
 * which looks up the record and creates the bullet. The angle lambda spaces the volley for both
 * Arc and Line.
 */
#include "combat/effects/ShootBullets.h"

#include "ShootBulletsData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/EntityGroup.h"
#include "combat/actors/StateBase.h"
#include "combat/bullets/BulletData.h"
#include "combat/trails/Trail.h"
#include "core/GameEntity.h"
#include "engine/object/SceneObject.h"

namespace game {

void ShootBullets::Fire() {
    GameEntity* e = m_entity.Get();
    engine::Transform* anchor = AttackLayerMask::GetAttackTrans(e, static_cast<ActorAnchorType>(m_data->actoranchortype()));
    if (!anchor) return;
    const ActorAttribute* att = e->GetCom<ActorAttribute>();
    const EntityGroup* own = e->GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    const engine::Vector3 p = anchor->position();
    const engine::Vector3 f = anchor->forward();
    engine::Vector3 ff = f;
    // Arc and Line use this flattened direction and fly level; Single keeps the anchor's pitch.
    ff.y = 0;
    const float size = m_data->size();
    const int count = m_data->count();
    engine::Ref<engine::SceneObject> parent = &anchor->gameObject();

    auto shoot = [&](engine::Vector3 pos, engine::Vector3 dir) {
        BulletRecord bullet = BulletDataConfig::GetBullet(m_data->bulletid());
        if (!bullet) {
            CombatLog::WarnOnce("子弹ID错误:" + std::to_string(m_data->bulletid()));
            return;
        }
        // Built anew for each bullet, so no two share a table. An entity without attributes shoots
        // with a default table.
        auto table = att ? std::shared_ptr<const AttTable>(att->GetAtackAttribute()) : std::make_shared<const AttTable>();
        BulletData::CreatBullet(bullet, table, {}, parent, pos, engine::Quaternion::LookRotation(dir), dir * m_data->shootspeed(),
                                m_data->shoottime(), group);
    };
    auto angle = [&](int i) {
        // Centres the volley on startDegree. With size 10 and startDegree 0, count 3 gives -10, 0,
        // 10 and count 4 gives -15, -5, 5, 15. Line takes the same number as a sideways offset in
        // units, so startDegree shifts the row there.
        return size * static_cast<float>(1 - count) * 0.5f + size * static_cast<float>(i) + m_data->startdegree();
    };

    switch (m_data->bulletshaptype()) {
        // Returns at once: Single ignores count, so the warning about count below must not be
        // reached.
        case rec::ShootBulletsData::Single: shoot(p, Trail::Turn(f, CombatRandom::Range(-size, size))); return;
        case rec::ShootBulletsData::Arc:
            // Life is checked before each bullet, so a caster that dies during the volley fires no
            // more of it.
            for (int i = 0; i < count && e->IsAlive(); ++i) shoot(p, Trail::Turn(ff, angle(i)));
            break;
        case rec::ShootBulletsData::Line:
            for (int i = 0; i < count && e->IsAlive(); ++i) shoot(p + anchor->right() * angle(i), ff);
            break;
    }
    if (count <= 0)
        CombatLog::WarnOnce("ShootBullets of bullet " + std::to_string(m_data->bulletid()) + " has count " + std::to_string(count) +
                            "; it fires nothing");
}

}  // namespace game
