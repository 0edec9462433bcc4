/*
 * Flies a bullet as a pair: a physics body that the trajectory drives, and the entity's visible
 * object, which is set to the body's position after a logic step. SetUp has to build body and
 * trajectory before Shoot can launch them, and GameComStart links the body to the DamageAttribute.
 * FixUpdate then checks the lifetime, moves and turns the body and calls Attack, which hands the
 * colliders it finds to QueueHits. Hits are only queued here and resolved later through the
 * physics system. The count of used sweeps, held against BulletDamageCount, decides when the
 * bullet is spent.
 */
#include "combat/bullets/BulletPhysics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "BulletPhysicsData.pb.h"
#include "ComData.pb.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatAssets.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/DamageAttribute.h"
#include "combat/bullets/DamageAttributeCompont.h"
#include "combat/trails/Trail.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "core/WVector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

BulletPhysics::BulletPhysics() : GameCom(GameComType::BulletPhysics) {}
BulletPhysics::~BulletPhysics() = default;

void BulletPhysics::Init(GameEntity&, const rec::ComData* cd) {
    if (!cd || !cd->has_bulletphysicsdata()) return;
    const rec::BulletPhysicsData& d = cd->bulletphysicsdata();
    // The record is copied because separate trail data replaces the copy's own; the component data
    // is const and stays as it was.
    auto bullet = std::make_shared<rec::BulletData>(d.bulletdata());
    if (d.has_traildata()) *bullet->mutable_traildata() = d.traildata();
    SetUp(std::move(bullet), {d.damagelist().begin(), d.damagelist().end()}, d.collisionname());
}

void BulletPhysics::SetUp(BulletRecord bullet, std::vector<int> damagelist, const std::string& collisionname) {
    m_bullet = std::move(bullet);
    m_damagelist = std::move(damagelist);
    m_collisionname = collisionname;
    m_areaCountdown = 0;
    m_stepped = false;
    m_hitList.clear();
    // Without a record no body or trajectory is made, and FixUpdate ends such a bullet at its
    // first step.
    if (!m_bullet) return;
    m_range = BulletData::GetDamageCountType(*m_bullet) == rec::BulletData::Range;
    const engine::Transform& t = transform();
    m_rig = Trail::CreatRig(m_bullet->traildata(), gameObject().name() + "physics", t.position(), t.rotation(), *m_bullet);
    m_trail = Trail::CreatTrail(m_bullet->traildata());
}

// The collision count is read from the attack table once, here, so the table must already hold the
// record's bonuses; later changes to it don't reach the link. A body without a collider gets no
// link, as it could not collide.
void BulletPhysics::GameComStart() {
    GameEntity* e = GetGameEntity().Get();
    m_damage = e ? e->GetCom<DamageAttribute>() : nullptr;
    DamageAttribute* damage = m_damage.Get();
    if (!damage) return;
    engine::Rigidbody* rig = m_rig.Get();
    if (rig && rig->gameObject().GetComponent<engine::Collider>()) {
        auto* link = rig->gameObject().AddComponent<DamageAttributeCompont>();
        link->collisioneffect = CombatAssets::GetObject(ResLoader::BulletPack, ResLoader::HitEffectGroup, m_collisionname);
        link->damageAttribute = damage;
        link->maxCollisionCount = damage->GetBulletAttFloorInt(AttType::BulletCollisionCount);
    }
    m_areaCountdown = 0;
}

void BulletPhysics::Shoot(engine::Ref<engine::SceneObject> anchor, engine::Vector3 velocity, float lifetime,
                          EntityGroupType group) {
    engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return;
    // The layer comes first, so the body is already under its faction's collision rules when it
    // starts to move.
    rig->gameObject().SetLayer(AttackLayerMask::GetBulletLayerByGroup(group));
    if (m_trail) m_trail->Shoot(anchor, *rig, rig->transform().position(), velocity, lifetime, group);
}

void BulletPhysics::SetUpLayers() {
    using engine::Layers;
    const int bullets[] = {Layers::NameToLayer("PlayerAttack"), Layers::NameToLayer("MonsterAttack")};
    // The bullet layers stand among the bodies too, which also switches off bullet against bullet,
    // within one faction and across both.
    const int bodies[] = {Layers::NameToLayer("PlayerActor"), Layers::NameToLayer("Monster"), bullets[0], bullets[1]};
    for (int b : bullets)
        for (int other : bodies) Layers::SetLayerCollision(b, other, false);
}

engine::Rigidbody* BulletPhysics::Rig() const { return m_rig.Get(); }

engine::Quaternion BulletPhysics::BulletRotation() const {
    if (!m_trail || Trail::IsZero(m_trail->CurrectVp)) return transform().rotation();
    // A straight flight keeps its velocity for many steps and frames: the rotation is worked out
    // again only when the velocity's bits change.
    using Bits = std::array<uint32_t, 3>;
    // Comparing bits instead of floats makes an unchanged NaN count as equal; 0 and -0 count as
    // different, which costs just one more calculation.
    const Bits vp = std::bit_cast<Bits>(m_trail->CurrectVp);
    if (!m_facingKnown || vp != m_facingVp) {
        m_facing = engine::Quaternion::LookRotation(m_trail->CurrectVp);
        m_facingVp = vp;
        m_facingKnown = true;
    }
    return m_facing;
}

// The order matters: an expired bullet ends before it can move or hit, and the body is moved and
// turned before the sweep because the sweep reads its pose. The visible object follows last, so
// during the sweep it still stands where it was before this step.
void BulletPhysics::FixUpdate(float dt) {
    engine::Rigidbody* rig = m_rig.Get();
    if (!m_trail || !rig) {
        // Only a bullet set up without a flyable record (or whose body someone destroyed) gets here.
        CombatLog::WarnOnce("bullet " + std::to_string(m_bullet ? m_bullet->id() : 0) + " cannot fly; it ends");
        if (DamageAttribute* damage = m_damage.Get()) damage->DoDestroy();
        else if (GameEntity* e = GetGameEntity().Get()) e->Release();
        return;
    }
    if (m_trail->LifeTimeUpdate(dt)) {
        if (DamageAttribute* damage = m_damage.Get()) damage->DoDestroy();
        else if (GameEntity* e = GetGameEntity().Get()) e->Release();
        return;
    }
    m_trail->Update(*rig, dt);
    engine::Transform& body = rig->transform();
    const engine::Quaternion facing = BulletRotation();
    body.SetRotation(facing);
    Attack(*rig);
    // The sweep may have used up the last hit and handed the entity over for removal, so the
    // visible object is moved only while the bullet is alive.
    if (!IsAlive()) return;
    engine::Transform& t = transform();
    t.SetPosition(body.position());
    if (!Trail::IsZero(rig->velocity())) t.SetRotation(facing);
    m_stepped = true;
}

void BulletPhysics::FrameUpdate(float dt) {
    // The step has just placed the object exactly, so the first frame after it adds nothing. Later
    // frames add velocity times dt, for example 10 * 0.02 = 0.2 units, and the next step
    // overwrites the sum with the body's position, so errors don't build up.
    if (m_stepped) {
        m_stepped = false;
        return;
    }
    engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return;
    const engine::Vector3 v = rig->velocity();
    if (Trail::IsZero(v)) return;
    transform().Translate(v * dt);
    transform().SetRotation(BulletRotation());
}

void BulletPhysics::GameComStop() {
    // The body is an object of its own, so it has to be destroyed here along with the collision
    // link it carries.
    if (engine::Rigidbody* rig = m_rig.Get()) engine::Destroy(&rig->gameObject());
    m_rig.Reset();
}

bool BulletPhysics::AlreadyHit(engine::ObjectId obj) const {
    return std::find(m_hitList.begin(), m_hitList.end(), obj) != m_hitList.end();
}

void BulletPhysics::Attack(const engine::Rigidbody& rig) {
    DamageAttribute* damage = m_damage.Get();
    if (!damage || !m_bullet) return;
    // Used up: it waits for the end of the frame and must not hit again in a later step of it.
    if (!HitsLeft(*damage)) return;
    // The countdown restarts before the sweep, whether or not that finds anything. With
    // BulletDamageFrame 3 the first step sweeps and sets 3, the next three steps count down to 0,
    // and the fifth sweeps again.
    if (m_range) {
        if (m_areaCountdown > 0) {
            --m_areaCountdown;
            return;
        }
        m_areaCountdown = damage->GetBulletAttCeilInt(AttType::BulletDamageFrame);
    }
    // An empty mask means there is nothing to attack: the sweep is left out and the step goes on
    // as if it had found nothing.
    const uint32_t mask = AttackLayerMask::GetAttackMask(damage->ActtackGroup);
    std::vector<engine::Ref<engine::Collider>> hits;
    if (mask) {
        // The hit shape where the body stands (a cast of length 0 is an overlap). Most shapes sit
        // on the body's origin, which spares turning the offset.
        const engine::Transform& body = rig.transform();
        const engine::Vector3 offset = ToVector3(m_bullet->center());
        const engine::Vector3 center = offset == engine::Vector3{} ? body.position() : body.TransformPoint(offset);
        engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
        if (m_bullet->shaptype() == rec::BulletData::Sphere)
            hits = world.OverlapSphere(center, m_bullet->radius(), mask);
        else
            hits = world.OverlapBox(center, ToVector3(m_bullet->size()) * 0.5f, body.rotation(), mask);
    }
    // The list is forgotten only when the shape touches nothing at all. A body that leaves while
    // another is still inside stays listed and is not hit again on its return.
    if (hits.empty()) {
        m_hitList.clear();
        return;
    }
    // QueueHits reports new bodies for Single counting only, so Range needs its own test here to
    // have its sweep counted.
    if (!QueueHits(*damage, hits) && !m_range) return;
    // Only a used sweep can use the hits up (the check above found some left).
    ++m_usedSweeps;
    if (!HitsLeft(*damage))
        if (GameEntity* e = GetGameEntity().Get()) GameMain::GetIns().RemoveEntity(e);
}

// Needs a trajectory, which FixUpdate has checked before it calls Attack. With bodies A and B
// inside under Single counting, one step hits A, the next skips A and hits B, and a third finds
// nobody new and uses up nothing.
bool BulletPhysics::QueueHits(const DamageAttribute& damage, const std::vector<engine::Ref<engine::Collider>>& hits) {
    const engine::Vector3 vp = m_trail->CurrectVp;
    // A point two seconds of flight behind the bullet: the collider's closest point to it lies on
    // the side the bullet comes from, even when the bullet is already inside.
    const engine::Vector3 from = transform().position() - vp * 2;
    engine::Vector3 dir = vp.normalized();
    // The direction doubles as the push of the hit: its length is HitPower, or 1 when the table
    // has no such entry.
    if (const float* power = damage.AttData()->Find(AttType::HitPower)) dir *= *power;
    bool hitNew = false;
    GamePhysicsSystem& queue = GameMain::GetIns().GetGamePhysicsSystem();
    for (const engine::Ref<engine::Collider>& hit : hits) {
        const engine::Collider* collider = hit.Get();
        if (!collider) continue;
        const engine::ObjectId obj = collider->gameObject().GetId();
        if (!m_range) {
            if (AlreadyHit(obj)) continue;
            // Listed before the life is looked up, so a body that is dead or has no life still
            // counts as newly hit and uses up the sweep.
            m_hitList.push_back(obj);
            hitNew = true;
        }
        LifeAttribute* life = ActorAttributeCompont::LifeOf(collider->gameObject());
        if (life && !life->IsDead)
            queue.AddCollision(m_damagelist, damage.AttData(), damage.ActtackGroup, life, collider->ClosestPoint(from), dir);
        if (!m_range) break;
    }
    return hitNew;
}

bool BulletPhysics::CanAttack() const {
    // A bullet that has not hit yet may attack even before its damage component is known.
    if (m_usedSweeps == 0) return true;
    const DamageAttribute* damage = m_damage.Get();
    return damage && HitsLeft(*damage);
}

bool BulletPhysics::HitsLeft(const DamageAttribute& damage) const {
    // The first hit is granted whatever the table says, so counts of 0 and 1 both give one. A
    // count of 2.5 gives three, since 2.5 is above 0, 1 and 2 used sweeps but not above 3.
    return m_usedSweeps == 0 || damage.GetBulletAttFloat(AttType::BulletDamageCount) > static_cast<float>(m_usedSweeps);
}

}  // namespace game
