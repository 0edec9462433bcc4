/*
 * Turns each step's requests into motion of a separate physics body and keeps the visible object
 * with it. Init builds the body, GameComStart links it to the entity's other components, and
 * GameComStop destroys it. In between, callers leave move, look and push requests, which FixUpdate
 * consumes in a fixed order: immunity count, follow the body, sum velocities, move the body, face,
 * animate, clear. FrameUpdate fills the frames between steps from the stored velocity. Without a
 * rigid body m_rig stays empty and FixUpdate returns early.
 */
#include "combat/bodies/ActorPhysics.h"

#include <algorithm>
#include <string>

#include "ComData.pb.h"
#include "EntityData.pb.h"
#include "PrefabData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/IAnimatorView.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/damage/ContactDamageCompont.h"
#include "core/GameEntity.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr float kMinDir = 1e-4f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

ActorPhysics::ActorPhysics() : GameCom(GameComType::ActorPhysics) {}

engine::Rigidbody* ActorPhysics::ActorRig() const { return m_rig.Get(); }

void ActorPhysics::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    m_data = cd && cd->has_actorphysicsdata() ? cd->actorphysicsdata() : rec::ActorPhysicsData{};
    m_virualFrame = 0;
    m_frameVp = {};
    m_addForces.clear();
    m_hasupdate = false;
    const rec::EntityData* ed = gameEntity.EntityData.get();
    const std::string pack = ed ? ed->packname() : ResLoader::ActorPack;
    const std::string group = ed ? ed->groupname() : "";
    std::shared_ptr<const rec::PrefabData> tpl =
        m_data.resname().empty() ? nullptr : ResLoader::GetObject(pack, group, m_data.resname());
    if (!tpl) {
        CombatLog::WarnOnce("actor body template '" + m_data.resname() + "' is missing; " + gameObject().name() +
                            " has no body and does not move");
        return;
    }
    const engine::Transform& t = transform();
    engine::SceneObject* body = engine::PrefabInstantiator::Instantiate(*tpl, t.position(), t.rotation());
    engine::Rigidbody* rig = body ? body->GetComponent<engine::Rigidbody>() : nullptr;
    if (!rig) {
        CombatLog::WarnOnce("actor body template '" + m_data.resname() + "' has no rigid body; " + gameObject().name() +
                            " does not move");
        // This copy never reaches m_rig, so GameComStop could not destroy it later.
        if (body) engine::Destroy(body);
        return;
    }
    m_rig = rig;
}

void ActorPhysics::GameComStart() {
    GameEntity* e = GetGameEntity().Get();
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
    m_hasAnim = m_data.hasdriparamater();
    engine::Rigidbody* rig = m_rig.Get();
    if (!rig || !e) return;
    engine::SceneObject& body = rig->gameObject();
    if (LifeAttribute* life = e->GetCom<LifeAttribute>()) {
        auto* link = body.GetComponent<ActorAttributeCompont>();
        if (!link) link = body.AddComponent<ActorAttributeCompont>();
        link->lifeAttribute = life;
    }
    if (m_data.hascontactdamage()) {
        auto* contact = body.AddComponent<ContactDamageCompont>();
        contact->actorAttribute = m_att;
        contact->damagelist.assign(m_data.damagelist().begin(), m_data.damagelist().end());
    }
}

void ActorPhysics::GameComStop() {
    if (engine::Rigidbody* rig = m_rig.Get()) engine::Destroy(&rig->gameObject());
    m_rig.Reset();
}

void ActorPhysics::SetColliderOn(bool on) {
    engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return;
    // Asked every step; which colliders the body has changes only with its tree (children joining,
    // leaving or switched on or off, colliders added or destroyed), so they are gathered again
    // only then.
    const uint64_t stamp = rig->transform().treeStamp();
    // The id is compared as well as the stamp, because a stamp taken from one body says nothing
    // about another.
    if (!(m_collidersOf == rig->GetId()) || m_collidersStamp != stamp) {
        rig->gameObject().GetComponentsInChildren(m_colliders);
        m_collidersOf = rig->GetId();
        m_collidersStamp = stamp;
    }
    for (engine::Collider* c : m_colliders) c->SetEnabled(on);
}

void ActorPhysics::SetVirualFrame(int frame) {
    // A shorter request never cuts a longer one: with 5 steps left, asking for 3 keeps 5. Asking
    // for 1 with none left turns the collider off now, the next FixUpdate counts to 0 but keeps it
    // off, and the one after turns it on.
    m_virualFrame = std::max(m_virualFrame, frame);
    SetColliderOn(m_virualFrame <= 0);
}

void ActorPhysics::SetMoveDir(engine::Vector3 vp) {
    const float speed = m_att ? m_att->GetAttribute(AttType::MoveSpeed) : 0;
    m_moveVp = vp.normalized() * speed;
}

void ActorPhysics::SetTransLook(engine::Vector3 dir) {
    // Stored first because Face reads it through GetTransDir. SetAnim comes last, since turning
    // changes how the last step's velocity splits into front and side.
    m_lookDir = dir;
    Face();
    SetAnim();
}

void ActorPhysics::AddVector(engine::Vector3 vp, float drag) {
    // A massless body is pushed as if it weighed 1 rather than flung to infinity.
    const float mass = m_data.mass() > 0 ? m_data.mass() : 1;
    if (m_data.mass() <= 0) CombatLog::WarnOnce("actor body '" + m_data.resname() + "' has no positive mass; pushes use 1");
    // A push of 10 on a mass of 2 is stored as a velocity of 5.
    m_addForces.push_back({vp / mass, drag});
}

engine::Vector3 ActorPhysics::GetTransDir() const {
    // Length is tested after flattening, so a request to look straight up counts as none and the
    // walking direction is tried.
    const engine::Vector3 look = Flat(m_lookDir);
    if (look.magnitude() >= kMinDir) return look;
    const engine::Vector3 move = Flat(m_moveVp);
    if (move.magnitude() >= kMinDir) return move;
    return transform().forward();
}

void ActorPhysics::Face() {
    const engine::Vector3 dir = GetTransDir();
    if (dir.sqrMagnitude() == 0) return;
    engine::Transform& t = transform();
    t.LookAt(t.position() + dir);
}

void ActorPhysics::SetAnim() {
    if (!m_hasAnim) return;
    GameEntity* e = GetGameEntity().Get();
    auto* anim = e ? e->GetGameComAs<IAnimatorView>(GameComType::AnimatorView) : nullptr;
    if (!anim) return;
    // In the actor's own axes, moving the way it faces gives (0, 0, 1), so frontback is 1 and
    // leftright 0 at any speed; standing still gives 0 for both.
    const engine::Vector3 n = transform().InverseTransformDirection(m_frameVp).normalized();
    anim->SetFloat(m_data.frontback(), n.z);
    anim->SetFloat(m_data.leftright(), n.x);
    anim->SetFloat(m_data.isfront(), n.z <= 0 ? 1.0f : 0.0f);
}

void ActorPhysics::FixUpdate(float dt) {
    engine::Rigidbody* rig = m_rig.Get();
    if (!rig) return;
    if (m_virualFrame > 0) {
        --m_virualFrame;
        SetColliderOn(false);
    } else {
        SetColliderOn(true);
    }
    const engine::Vector3 at = rig->transform().position();
    transform().SetPosition(at);
    std::erase_if(m_addForces, [](const AddForce& f) { return f.Spent(); });
    engine::Vector3 v = m_moveVp;
    for (AddForce& f : m_addForces) {
        // Decay comes before the sum: a push of 5 with drag 5 and a dt of 0.02 adds 4.5 in its
        // first step. One that falls below the limit here adds nothing and is erased next step.
        f.ForceDec(dt);
        if (!f.Spent()) v += f.force;
    }
    rig->SetVelocity({});
    // With no mesh point within kNavSnap of the target, the body gets no move this step.
    if (std::optional<engine::Vector3> p = engine::NavMesh::SamplePosition(at + v * dt, kNavSnap)) rig->MovePosition(*p);
    m_frameVp = v;
    // Must run before the requests are cleared, since GetTransDir reads both; SetAnim needs the
    // new m_frameVp and the new facing.
    Face();
    SetAnim();
    m_lookDir = {};
    m_moveVp = {};
    m_hasupdate = true;
}

void ActorPhysics::FrameUpdate(float dt) {
    // FixUpdate has just placed the visible object on the body, so the first frame after a step
    // adds nothing; later frames move it on by m_frameVp until the next step places it again.
    if (m_hasupdate) {
        m_hasupdate = false;
        return;
    }
    transform().Translate(m_frameVp * dt);
}

}  // namespace game
