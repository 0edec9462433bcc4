#pragma once
// A bullet's trajectory. The bullet's visible object does not fly by itself: a separate flying
// body (a dynamic rigid body without gravity, rotations frozen) carries its collider, and the
// trajectory sets that body's velocity once per logic step. The trajectory record makes both
// (CreatRig, CreatTrail); the bullet's BulletPhysics owns the trajectory and destroys the body.
//
// Every Update reads the body's velocity into CurrectVp first (what physics made of the last
// step, bounces included) and writes CurrectVp back last, unless a kind says otherwise. Times are
// seconds in 32-bit floats, advanced by the logic step's dt.
#include <memory>
#include <string>

#include "core/EntityGroupType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace rec {
class BulletData;
class TrailData;
}  // namespace rec

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class GameEntity;

class Trail {
public:
    virtual ~Trail() = default;

    // --- The record's operations ---
    // A new root object named rigname at the pose with the flying body, and (except for a static
    // trajectory, or with noCollision) a solid box or sphere collider of the bullet's hit shape
    // with the record's physics material.
    static engine::Rigidbody* CreatRig(const rec::TrailData& data, const std::string& rigname, engine::Vector3 pos,
                                       engine::Quaternion rot, const rec::BulletData& bullet);
    // The trajectory of the record's kind; null (reported once per kind) for a kind without one.
    static std::unique_ptr<Trail> CreatTrail(const rec::TrailData& data);

    // --- The flight ---
    // Stores the launch and sets the body's velocity to startVp; the clock starts at 0.
    virtual void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
                       engine::Vector3 startVp, float lifetime, EntityGroupType group);
    // Advances the clock; true once the bullet's life has ended.
    virtual bool LifeTimeUpdate(float dt);
    // Sets the body's velocity for the coming physics step.
    virtual void Update(engine::Rigidbody& rig, float dt);

    engine::Ref<engine::SceneObject> ShootAnchor;
    engine::Vector3 StartPos;
    engine::Vector3 StartVp;
    float LifeTime = 0;
    engine::Vector3 CurrectVp;  // the velocity of the last step; the bullet faces along it
    EntityGroupType Group = EntityGroupType::Null;
    float ElapsedTime() const { return m_time; }

    // --- Shared motion rules ---
    // v turned about the vertical axis; positive degrees turn +z towards +x.
    static engine::Vector3 Turn(engine::Vector3 v, float degrees) { return TurnRotation(degrees) * v; }
    static engine::Quaternion TurnRotation(float degrees);
    // Drag: speed - speed x rate x dt; Acceleration: speed + rate x dt; both not below 0; Liner
    // (or any other value) keeps v.
    static engine::Vector3 EaseSpeed(engine::Vector3 v, int easeType, float rate, float dt);
    // Turns vp about the vertical axis towards target as seen from from, by at most maxDegrees,
    // keeping its vertical part. False (vp untouched) when vp or the way to the target is flat zero.
    static bool Steer(engine::Vector3& vp, engine::Vector3 from, engine::Vector3 target, float maxDegrees);
    // current turned towards target by at most maxRadians, keeping its length.
    static engine::Vector3 RotateTowards(engine::Vector3 current, engine::Vector3 target, float maxRadians);
    // The live enemy of groupMask nearest to point (squared distance, first of equals in faction
    // list order); null when there is none.
    static GameEntity* FindNearestEnemy(engine::Vector3 point, int groupMask);
    static bool IsZero(engine::Vector3 v) { return v.sqrMagnitude() < 1e-12f; }

protected:
    // Monster bullets fly slower by the account-wide MonsterBulletSlow share.
    void SlowMonsterBullet(engine::Rigidbody& rig);
    float m_time = 0;
};

}  // namespace game
