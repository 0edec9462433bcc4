/*
 * Front door to the physics scene: it checks and limits arguments, then passes the work to
 * BulletScene, SceneQueries and ContactTracker. Step prepares the scene, simulates, finishes and
 * then lets listeners run, with m_stepping set throughout so that they cannot start another step
 * or a reset. Queries call PrepareQuery before they search. Bad input leads to an empty result or
 * an adjusted value, not an exception.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/SceneQueries.h"
#include "engine/physics/Solid.h"

namespace engine {
namespace {
// Longest distance a query goes; keeps Bullet's arithmetic finite for "infinite" rays.
constexpr float kMaxQueryDistance = 1e5f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// NaN is tested by name because it would pass both the comparison and std::min. NaN, zero and
// negative distances give 0, and infinity gives 100000.
float QueryDistance(float d) { return std::isnan(d) || d <= 0 ? 0.0f : std::min(d, kMaxQueryDistance); }

// Zero or a tiny size such as 0.0005 is raised to 0.001 without a log line; -1 is logged first.
// The negated test also catches NaN.
float QueryExtent(float e, const char* what) {
    if (e >= Collider::kMinExtent) return e;
    if (!(e >= 0)) LogWarning(std::string("PhysicsWorld: negative ") + what + " in a query; using the minimum");
    return Collider::kMinExtent;
}

Vector3 QueryExtents(Vector3 h) {
    return {QueryExtent(h.x, "half extent"), QueryExtent(h.y, "half extent"), QueryExtent(h.z, "half extent")};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : m_scene(std::make_unique<BulletScene>()), m_contacts(std::make_unique<ContactTracker>()) {}

// Defined here, where BulletScene and ContactTracker are complete types, as unique_ptr needs in
// order to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    if (m_stepping) {
        LogError("PhysicsWorld: Step called from inside a contact report; ignored");
        return;
    }
    // Written as a negated comparison so that NaN is refused too. A dt of exactly zero is skipped
    // without a warning.
    if (!(dt > 0) || !std::isfinite(dt)) {
        if (dt != 0) LogWarning("PhysicsWorld: Step with an invalid time " + std::to_string(dt) + "; ignored");
        return;
    }
    m_stepping = true;
    m_scene->PrepareStep(dt);
    m_scene->Simulate(dt);
    // The scene is finished before contacts are read, so listeners see the results of this step,
    // and m_steps already counts it.
    m_scene->FinishStep();
    ++m_steps;
    m_contacts->Update(*m_scene);
    // Cleared only once every report is out; until then a nested Step or Reset is refused.
    m_stepping = false;
}

Vector3 PhysicsWorld::gravity() const { return m_scene->gravity(); }

void PhysicsWorld::SetGravity(Vector3 gravity) { m_scene->SetGravity(gravity); }

// A direction that normalizes to zero, a distance that comes out as 0 or an origin that is not
// finite counts as a miss, before the scene is touched. The direction's length has no effect on
// the reach; only maxDistance does.
std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                                bool includeTriggers) {
    Vector3 dir = direction.normalized();
    float distance = QueryDistance(maxDistance);
    if (distance <= 0 || dir.sqrMagnitude() == 0 || !Finite(origin)) return std::nullopt;
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).NearestRay(origin, dir, distance, {layerMask, includeTriggers});
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, bool includeTriggers) {
    Vector3 dir = direction.normalized();
    float distance = QueryDistance(maxDistance);
    if (distance <= 0 || dir.sqrMagnitude() == 0 || !Finite(origin)) return {};
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).Ray(origin, dir, distance, {layerMask, includeTriggers});
}

// Unlike a ray, a sphere has volume, so a zero direction or distance does not end the query: it
// runs as a cast of length 0 from the origin.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    uint32_t layerMask, bool includeTriggers) {
    if (!Finite(origin)) return {};
    Vector3 dir = direction.normalized();
    float distance = dir.sqrMagnitude() == 0 ? 0.0f : QueryDistance(maxDistance);
    btSphereShape sphere(QueryExtent(radius, "radius"));
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).Cast(sphere, origin, Quaternion::identity(), dir, distance, {layerMask, includeTriggers});
}

// Follows the same zero-length rule as SphereCastAll. Each half extent is raised to the minimum on
// its own, so {1, 0, 1} becomes {1, 0.001, 1}, and the orientation is normalized before use.
std::vector<RaycastHit> PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                                 Quaternion orientation, float maxDistance, uint32_t layerMask,
                                                 bool includeTriggers) {
    if (!Finite(center)) return {};
    Vector3 dir = direction.normalized();
    float distance = dir.sqrMagnitude() == 0 ? 0.0f : QueryDistance(maxDistance);
    btBoxShape box(ToBt(QueryExtents(halfExtents)));
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).Cast(box, center, orientation.normalized(), dir, distance, {layerMask, includeTriggers});
}

// The radius is limited in the same way as for casts, so a radius of 0 tests a sphere of 0.001 and
// not a bare point.
std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                       bool includeTriggers) {
    if (!Finite(center)) return {};
    const float r = QueryExtent(radius, "radius");
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).OverlapColliders(Solid::Sphere(ToBt(center), r), {layerMask, includeTriggers});
}

// The box shape is a local that lives until the search returns; its pose goes in separately
// through Solid::Of.
std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                    uint32_t layerMask, bool includeTriggers) {
    if (!Finite(center)) return {};
    btBoxShape box(ToBt(QueryExtents(halfExtents)));
    m_scene->PrepareQuery();
    return SceneQueries(*m_scene).OverlapColliders(Solid::Of(box, ToBt(center, orientation.normalized())),
                                                   {layerMask, includeTriggers});
}

Vector3 PhysicsWorld::ClosestPoint(const Collider& collider, Vector3 point) { return collider.ClosestPoint(point); }

size_t PhysicsWorld::colliderCount() const { return m_scene->colliderCount(); }

size_t PhysicsWorld::bodyCount() const { return m_scene->bodyCount(); }

size_t PhysicsWorld::simulatedBodyCount() const { return m_scene->simulatedBodyCount(); }

// Refused during reports because ContactTracker is then still reading its list of previous
// touches, which Clear would empty.
void PhysicsWorld::Reset() {
    if (m_stepping) {
        LogError("PhysicsWorld: Reset called from inside a contact report; ignored");
        return;
    }
    // Colliders and bodies still registered are reported but do not stop the reset.
    if (m_scene->colliderCount() || m_scene->bodyCount())
        LogWarning("PhysicsWorld: reset with " + std::to_string(m_scene->colliderCount()) + " colliders and " +
                   std::to_string(m_scene->bodyCount()) + " bodies still registered");
    // Forgetting the old touches means the next step starts with no pairs to exit or stay, so
    // whatever touches then is an enter.
    m_contacts->Clear();
    m_scene->Clear();
    m_scene->SetGravity({0, -9.81f, 0});
    m_steps = 0;
}

}  // namespace engine
