/*
 * Makes bullet entities from table records and derives a record's damage ids, reach and hit
 * counting. CreatBullet enters Creat at depth 0, which chooses by kind: three kinds go to
 * CreatBody, while a shrapnel record recurses into its carrier and then attaches a BulletMachine
 * to the entity that comes back. CreatBody checks the record and template before it instantiates
 * anything, then fills the components before starting them. A failure at any level comes back as
 * null, so callers must check the result.
 */
#include "combat/bullets/BulletData.h"

#include <algorithm>

#include "ComData.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/bullets/BulletMachine.h"
#include "combat/bullets/BulletPhysics.h"
#include "combat/bullets/BulletType.h"
#include "combat/bullets/DamageAttribute.h"
#include "combat/damage/DamageEffect.h"
#include "combat/trails/TrailType.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "core/WVector3.h"
#include "engine/assets/PrefabInstantiator.h"

namespace game {
namespace {

// Holds pointers into the record given to PartsOf, so that record has to outlive this struct.
struct BodyParts {
    const std::string* mainRes = nullptr;
    const std::string* collisionEffect = nullptr;
};

BodyParts PartsOf(const rec::BulletData& b) {
    switch (static_cast<BulletType>(b.bullettype())) {
        case BulletType::SigleBullet: return {&b.siglebullet().bulletmainres(), &b.siglebullet().collisioneff()};
        case BulletType::BurningFloorBullet:
            return {&b.burningfloorbullet().bulletmainres(), &b.burningfloorbullet().collisioneff()};
        case BulletType::SplitBullet: return {&b.splitbullet().bulletmainres(), &b.splitbullet().collisioneff()};
        // Leaves both pointers null. CreatBody dereferences them unchecked and relies on Creat to
        // send it just the three kinds above.
        default: return {};
    }
}

bool CanFly(const rec::BulletData& b) {
    // Reading the type before the presence check is fine: protobuf returns a default message for
    // an unset field. The value is also used in the warning.
    const int t = b.traildata().trailtype();
    if (b.has_traildata() && t >= static_cast<int>(TrailType::LinerTrail) && t <= static_cast<int>(TrailType::DelayTrackTrail))
        return true;
    CombatLog::WarnOnce("bullet " + std::to_string(b.id()) + " has no usable trajectory (kind " + std::to_string(t) +
                        "); it is not made");
    return false;
}

GameEntity* CreatBody(const BulletRecord& bullet, const std::shared_ptr<const AttTable>& attackdata,
                      const std::vector<int>& otherdamages, engine::Ref<engine::SceneObject> parat, engine::Vector3 pos,
                      engine::Quaternion rot, engine::Vector3 shootvp, float lifetime, EntityGroupType group) {
    const BodyParts parts = PartsOf(*bullet);
    if (!CanFly(*bullet)) return nullptr;
    auto tpl = CombatAssets::GetObject(ResLoader::BulletPack, ResLoader::BulletResGroup, *parts.mainRes);
    if (!tpl) {
        CombatLog::WarnOnce("bullet " + std::to_string(bullet->id()) + ": object template '" + *parts.mainRes +
                            "' is missing; it is not made");
        return nullptr;
    }
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(*tpl, pos, rot);
    if (!obj) return nullptr;
    auto* entity = obj->AddComponent<GameEntity>();

    // The same empty record for every bullet: nothing keeps it past the component's Init.
    static const rec::ComData damageRecord = [] {
        rec::ComData r;
        // Calling the mutable accessor marks the section as present although none of its fields is
        // set, so a has_ check on this record succeeds.
        r.mutable_damageattributedata();
        return r;
    }();
    auto* damage = dynamic_cast<DamageAttribute*>(GameEntity::CreatGameCom(*entity, GameComType::DamageAttribute, &damageRecord));
    auto* physics = dynamic_cast<BulletPhysics*>(GameEntity::CreatGameCom(*entity, GameComType::BulletPhysics, nullptr));
    // Both components are required; if either could not be made, the entity is released so that no
    // half-built bullet stays in the scene.
    if (!damage || !physics) {
        entity->Release();
        return nullptr;
    }
    // Attack data, damage list, anchor, velocity and lifetime are all in place before either
    // component starts. Starting one earlier would run it without its data.
    damage->SetAttackData(attackdata, group, bullet);
    physics->SetUp(bullet, BulletData::GetDamageList(*bullet, otherdamages), *parts.collisionEffect);
    physics->Shoot(parat, shootvp, lifetime, group);
    damage->GameComStart();
    physics->GameComStart();
    // Comes last because Attach starts the machine at once, and its split step reads the velocity
    // from the physics component and the attack table from the damage component.
    if (static_cast<BulletType>(bullet->bullettype()) == BulletType::SplitBullet) BulletMachine::Attach(*entity, bullet);
    return entity;
}

GameEntity* Creat(const BulletRecord& bullet, const std::shared_ptr<const AttTable>& attackdata,
                  const std::vector<int>& otherdamages, engine::Ref<engine::SceneObject> parat, engine::Vector3 pos,
                  engine::Quaternion rot, engine::Vector3 shootvp, float lifetime, EntityGroupType group, int depth) {
    if (!bullet) return nullptr;
    switch (static_cast<BulletType>(bullet->bullettype())) {
        case BulletType::SigleBullet:
        case BulletType::BurningFloorBullet:
        case BulletType::SplitBullet:
            return CreatBody(bullet, attackdata, otherdamages, parat, pos, rot, shootvp, lifetime, group);
        case BulletType::ShrapnelBullet: {
            const int mainid = bullet->shrapnelbullet().mainid();
            BulletRecord carrier = BulletDataConfig::GetBullet(mainid);
            // The first call has depth 0, so a record naming itself is entered at depths 0 to 4
            // and refused at 4. Four shrapnel records in a chain may still end in a body made at
            // depth 4.
            if (!carrier || depth >= BulletData::kMaxCarrierDepth) {
                CombatLog::WarnOnce("shrapnel bullet " + std::to_string(bullet->id()) + ": carrier " + std::to_string(mainid) +
                                    (carrier ? " nests too deep" : " has no record") + "; it is not made");
                return nullptr;
            }
            // The body, trajectory and damage list come from the carrier's record; the shrapnel
            // record itself is used just for the emitter attached below.
            GameEntity* e = Creat(carrier, attackdata, otherdamages, parat, pos, rot, shootvp, lifetime, group, depth + 1);
            if (e) BulletMachine::Attach(*e, bullet);
            return e;
        }
        default:
            CombatLog::WarnOnce("bullet " + std::to_string(bullet->id()) + " has kind " + std::to_string(bullet->bullettype()) +
                                ", which makes no bullet");
            return nullptr;
    }
}

}  // namespace

GameEntity* BulletData::CreatBullet(const BulletRecord& bullet, const std::shared_ptr<const AttTable>& attackdata,
                                    const std::vector<int>& otherdamages, engine::Ref<engine::SceneObject> parat,
                                    engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 shootvp, float lifetime,
                                    EntityGroupType group) {
    return Creat(bullet, attackdata, otherdamages, parat, pos, rot, shootvp, lifetime, group, 0);
}

std::vector<int> BulletData::GetDamageList(const rec::BulletData& bullet, const std::vector<int>& otherlist) {
    std::vector<int> list(bullet.damagelist().begin(), bullet.damagelist().end());
    if (otherlist.empty()) return list;
    // The extra ids go to the end, not into the freed first place: {10, 11} with extras {20, 21}
    // becomes {11, 20, 21}. An empty list simply becomes the extras.
    if (!list.empty()) list.erase(list.begin());
    list.insert(list.end(), otherlist.begin(), otherlist.end());
    return list;
}

float BulletData::GetDamageRange(const rec::BulletData& bullet) {
    float range = 0;
    // Ids without a damage record are skipped. Extra damages passed to CreatBullet are not part of
    // the record and do not count here.
    for (int id : bullet.damagelist())
        if (DamageRecord d = BulletDataConfig::GetDamage(id)) range = std::max(range, DamageEffect::GetDamageRange(*d));
    // A box of 3 by 4 by 0 has a diagonal of 5 and so an extent of 2.5; with a damage reach of 2
    // the result is 2.5.
    const float shape = bullet.shaptype() == rec::BulletData::Sphere ? bullet.radius() : ToVector3(bullet.size()).magnitude() * 0.5f;
    return std::max(range, shape);
}

BulletData::DamageCountType BulletData::GetDamageCountType(const rec::BulletData& bullet) {
    switch (static_cast<BulletType>(bullet.bullettype())) {
        case BulletType::SigleBullet: return bullet.siglebullet().damagecounttype();
        case BulletType::BurningFloorBullet: return bullet.burningfloorbullet().damagecounttype();
        case BulletType::SplitBullet: return bullet.splitbullet().damagecounttype();
        // A shrapnel record ends up here as well: the setting of its carrier is not looked up.
        default: return rec::BulletData::Single;
    }
}

}  // namespace game
