#pragma once
// A body that carries the colliders on its object and below it. Dynamic bodies are moved by the
// simulation and write their pose back to the Transform after each step; kinematic bodies follow
// their Transform, or MovePosition/MoveRotation, and push what they touch; static bodies only sit.
// Values set here take effect at the next step; the body leaves the world while disabled.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody final : public Component {
public:
    BodyType bodyType() const { return m_type; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return m_type == BodyType::Kinematic; }
    // True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float mass() const { return m_mass; }
    // A mass at or below zero is raised to kMinMass with a log line.
    void SetMass(float mass);
    static constexpr float kMinMass = 1e-3f;
    // Linear drag per second: each step scales the velocity by 1 / (1 + drag * dt).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // A dynamic body that flies free skips the simulation in every step in which nothing it can
    // collide with is near its path: it then moves by its velocity (gravity applied) exactly as
    // the simulation would move a body that touches nothing, at a fraction of the cost. It is
    // simulated again for the steps in which something is near, so contacts, bounces and trigger
    // reports stay the same. Meant for many small movers such as projectiles; another mover that
    // comes at it within one step is noticed a step later.
    bool fliesFree() const { return m_fliesFree; }
    void SetFliesFree(bool fliesFree) { m_fliesFree = fliesFree; }

    // Linear velocity in units per second. On a kinematic body it is the velocity of its last move.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);

    // The body's pose in the physics world (as of the last step, or the Transform before it joins).
    Vector3 position() const;
    Quaternion rotation() const;
    // Where the body should be after the next step. Kinematic bodies sweep there (pushing dynamic
    // bodies, reporting what they enter); dynamic and static ones are placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletScene;
    int m_slot = -1;  // index of the body's record in the physics world while registered
    BodyType m_type = BodyType::Dynamic;
    float m_mass = 1;
    float m_drag = 0;
    bool m_useGravity = true;
    bool m_freezeRotation = false;
    bool m_fliesFree = false;
    bool m_settingsChanged = true;
    bool m_hasTargetPosition = false;
    bool m_hasTargetRotation = false;
    Vector3 m_targetPosition;
    Quaternion m_targetRotation;
    Vector3 m_velocity;  // kept for a body that is not in the world
};

}  // namespace engine
