#pragma once
// A bullet's flight and hits: it owns the trajectory and the flying body, moves the bullet's
// visible object along with the body, and sweeps the bullet's hit shape every logic step,
// queueing a hit for every enemy body it finds.
//
// Hit counting: with Single counting each body is hit once while the bullet stays in it, a sweep
// hits the first body not hit before, and only a sweep that hit such a body uses up one of the
// bullet's BulletDamageCount hits; leaving every body forgets the bodies hit. With Range counting
// every body in the shape is hit in the first step and then every BulletDamageFrame + 1 steps,
// each such sweep that finds anything using up one hit. A bullet whose hits are used up is
// removed at the end of the frame, without its destruction blast.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/tables/BulletDataConfig.h"
#include "core/EntityGroupType.h"
#include "core/GameCom.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class DamageAttribute;
class Trail;

class BulletPhysics : public GameCom {
public:
    BulletPhysics();
    ~BulletPhysics() override;

    // A record with bulletPhysicsData sets the bullet up from it (a copy of its bullet record);
    // without one, SetUp must follow.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    // Makes the flying body (named after the entity's object plus "physics") at the entity's pose
    // and the trajectory of the record; damagelist is the list a hit applies.
    void SetUp(BulletRecord bullet, std::vector<int> damagelist, const std::string& collisionname);
    // Takes the entity's DamageAttribute and lets the flying body's collisions reach it.
    void GameComStart() override;
    // Life, trajectory, body turn, hit sweep, then the visible object follows the body.
    void FixUpdate(float dt) override;
    // Between logic steps the visible object runs ahead at the body's velocity.
    void FrameUpdate(float dt) override;
    // Destroys the flying body.
    void GameComStop() override;

    // Puts the body on the faction's bullet layer and launches the trajectory.
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Vector3 velocity, float lifetime, EntityGroupType group);
    // The collision settings of the bullet layers: flying bodies never collide with actor bodies
    // or with each other (actors are found by the sweeps); they do with the floor and the rest.
    static void SetUpLayers();
    // True while hits are left (see above).
    bool CanAttack() const;

    engine::Rigidbody* Rig() const;
    Trail* GetTrail() const { return m_trail.get(); }
    const BulletRecord& Bullet() const { return m_bullet; }
    const std::vector<int>& DamageList() const { return m_damagelist; }
    int UsedSweeps() const { return m_usedSweeps; }
    // The bullet faces along the trajectory's velocity, or keeps its rotation when it has none.
    engine::Quaternion BulletRotation() const;

private:
    void Attack(const engine::Rigidbody& rig);
    bool HitsLeft(const DamageAttribute& damage) const;
    // Queues a hit for the enemies among the colliders the sweep found, in their order; true when
    // Single counting met a body not hit before.
    bool QueueHits(const DamageAttribute& damage, const std::vector<engine::Ref<engine::Collider>>& hits);
    bool AlreadyHit(engine::ObjectId obj) const;

    BulletRecord m_bullet;
    std::vector<int> m_damagelist;
    std::string m_collisionname;
    engine::Ref<engine::Rigidbody> m_rig;
    std::unique_ptr<Trail> m_trail;
    engine::Ref<DamageAttribute> m_damage;
    bool m_stepped = false;  // a logic step placed the bullet since the last frame update
    bool m_range = false;    // Range counting
    int m_usedSweeps = 0;
    int m_areaCountdown = 0;
    std::vector<engine::ObjectId> m_hitList;  // Single counting: objects hit while inside them
    // BulletRotation's last answer and the bits of the velocity it was worked out from.
    mutable bool m_facingKnown = false;
    mutable std::array<uint32_t, 3> m_facingVp{};
    mutable engine::Quaternion m_facing;
};

}  // namespace game
