#pragma once
// An actor's body: a separate physics object, made from a body template, that the actor's visible
// object follows. Once per logic step it sums the walking velocity the skills asked for with the
// decaying knock-back pushes of hits, moves the body by hand onto the navigation mesh, places the
// visible object on it, turns it toward the requested look direction and feeds the animator's
// direction parameters. While the actor is immune the body's collider is off for a number of
// steps. Move and look requests last one step. The component owns the body object.
#include <cstdint>
#include <vector>

#include "ActorPhysicsData.pb.h"
#include "combat/base/AddForce.h"
#include "combat/actors/IBodyImmunity.h"
#include "combat/damage/IBodyPush.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class ActorAttribute;

class ActorPhysics : public GameCom, public IBodyPush, public IBodyImmunity {
public:
    // How far from the wanted point a body may land on the navigation mesh.
    static constexpr float kNavSnap = 5;

    ActorPhysics();

    // Makes the body from the record's template at the entity's pose.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Links hits on the body to the actor's life, and gives it contact damage when asked.
    void GameComStart() override;
    void FixUpdate(float dt) override;
    // Between logic steps the visible object runs ahead at the last step's velocity.
    void FrameUpdate(float dt) override;
    // Destroys the body.
    void GameComStop() override;

    // Walk along vp (normalised; zero stays zero) at the actor's move speed, for this step.
    void SetMoveDir(engine::Vector3 vp);
    // Walk at vp units per second, for this step.
    void SetMoveVector(engine::Vector3 vp) { m_moveVp = vp; }
    // Face dir at the end of this step.
    void SetLookVector(engine::Vector3 dir) { m_lookDir = dir; }
    // Face dir now (and at the end of this step).
    void SetTransLook(engine::Vector3 dir);
    void AddVector(engine::Vector3 vp, float drag) override;
    void ClearHitVector() { m_addForces.clear(); }
    // Keeps the collider off for at least that many more steps; on at once when none are left.
    void SetVirualFrame(int frame) override;
    // Where the actor faces: the look request, else the walking direction, else as it does now
    // (all flattened onto the ground plane).
    engine::Vector3 GetTransDir() const;

    engine::Rigidbody* ActorRig() const;
    engine::Vector3 FrameVelocity() const { return m_frameVp; }
    const std::vector<AddForce>& Forces() const { return m_addForces; }
    int VirualFrame() const { return m_virualFrame; }

private:
    void SetColliderOn(bool on);
    void Face();
    void SetAnim();

    rec::ActorPhysicsData m_data;
    engine::Ref<engine::Rigidbody> m_rig;
    engine::Ref<ActorAttribute> m_att;
    bool m_hasAnim = false;
    engine::Vector3 m_frameVp;
    bool m_hasupdate = false;
    engine::Vector3 m_lookDir;
    engine::Vector3 m_moveVp;
    std::vector<AddForce> m_addForces;
    // The body's colliders as SetColliderOn last gathered them, and the body and tree stamp they
    // were gathered from.
    std::vector<engine::Collider*> m_colliders;
    engine::ObjectId m_collidersOf;
    uint64_t m_collidersStamp = 0;
    int m_virualFrame = 0;
};

}  // namespace game
