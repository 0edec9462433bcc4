#pragma once
// Internal: ray, sweep and overlap queries over the physics scene, resolved to colliders and
// filtered by layer mask and trigger flag. Candidates come from the per-layer query trees; the
// exact tests are Bullet's for rays and sweeps and the solid tests for overlaps. Results are
// sorted by distance, then collider id.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletScene;
class Collider;
class Solid;
struct ColliderRecord;

class SceneQueries {
public:
    struct Filter {
        uint32_t layerMask;
        bool includeTriggers;
    };

    explicit SceneQueries(BulletScene& scene) : m_scene(scene) {}

    // direction must be unit length; maxDistance > 0.
    std::vector<RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance, Filter filter) const;
    // The first hit Ray would list, without trying the colliders that lie beyond it.
    std::optional<RaycastHit> NearestRay(Vector3 origin, Vector3 direction, float maxDistance, Filter filter) const;
    // Colliders touching the shape at the start (distance 0), then those the sweep meets.
    // maxDistance 0 makes it an overlap.
    std::vector<RaycastHit> Cast(const btConvexShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                                 float maxDistance, Filter filter) const;
    std::vector<RaycastHit> Overlap(const btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                    Filter filter) const;
    // The colliders Overlap lists, in its order, without the points.
    std::vector<Ref<Collider>> OverlapColliders(const Solid& probe, Filter filter) const;

private:
    // The collider is live, on a masked layer, and not a trigger unless triggers are asked for.
    bool Accept(int slot, Filter filter) const;
    static void Sort(std::vector<RaycastHit>& hits);
    struct RayProbe;
    // Calls found(record, point) for every collider of the filter touching the probe.
    template <class Found>
    void ForTouching(const Solid& probe, Filter filter, Found& found) const;
    BulletScene& m_scene;
};

}  // namespace engine
