#pragma once
// The physics world: Bullet behind a small interface. It never runs on its own: Step(dt) advances
// exactly dt in one internal step, then reports contacts to ICollisionListener components before
// it returns. Queries see colliders at the pose of the last step (colliders that joined since then
// at the pose they had when first seen). Owns every Bullet object; colliders and bodies only hold
// slots into it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletScene;
class Collider;
class ContactTracker;

class PhysicsWorld {
public:
    // Inline: components reach the world through here many times a step.
    static PhysicsWorld& Get() {
        static PhysicsWorld world;
        return world;
    }
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Simulation ---
    // Pushes moved transforms and kinematic targets, advances dt seconds, writes dynamic bodies
    // back, then reports trigger and collision enter/stay/exit. dt <= 0 does nothing.
    void Step(float dt);
    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);
    // Steps taken since start-up or Reset.
    uint64_t stepCount() const { return m_steps; }

    // --- Queries ---
    // Every query filters by the collider's layer (layerMask bits) and finds triggers only when
    // includeTriggers is set. Lists are ordered by distance, then by collider id.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    // A sphere moved from origin along direction over maxDistance. Colliders it touches where it
    // starts come first with distance 0; with maxDistance 0 (or a zero direction) it is an overlap.
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    // The same with an oriented box of the given half extents.
    std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                       Quaternion orientation, float maxDistance,
                                       uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    // Colliders touching the shape, ordered by collider id.
    std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = Layers::kAllLayers,
                                             bool includeTriggers = true);
    std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                          uint32_t layerMask = Layers::kAllLayers, bool includeTriggers = true);
    // The point of the collider nearest to point (point itself when inside), from its live pose.
    static Vector3 ClosestPoint(const Collider& collider, Vector3 point);

    // --- Diagnostics and tests ---
    size_t colliderCount() const;
    size_t bodyCount() const;
    // Bodies the last step simulated (those flying free on a clear path are not).
    size_t simulatedBodyCount() const;
    // Drops every collider, body and contact, and restores gravity (tests; the scene should be
    // empty already).
    void Reset();

    // The Bullet side, for the physics components themselves.
    BulletScene& scene() { return *m_scene; }

private:
    PhysicsWorld();
    std::unique_ptr<BulletScene> m_scene;
    std::unique_ptr<ContactTracker> m_contacts;
    uint64_t m_steps = 0;
    bool m_stepping = false;
};

}  // namespace engine
