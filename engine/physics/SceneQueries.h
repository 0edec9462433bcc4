#pragma once
// Internal: ray, sweep and overlap queries over the Bullet world, resolved to colliders and
// filtered by layer mask and trigger flag. Results are sorted by distance, then collider id.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class BulletScene;

class SceneQueries {
public:
    struct Filter {
        uint32_t layerMask;
        bool includeTriggers;
    };

    explicit SceneQueries(BulletScene& scene) : m_scene(scene) {}

    // direction must be unit length; maxDistance > 0.
    std::vector<RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance, Filter filter) const;
    // Colliders touching the shape at the start (distance 0), then those the sweep meets.
    // maxDistance 0 makes it an overlap.
    std::vector<RaycastHit> Cast(const btConvexShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                                 float maxDistance, Filter filter) const;
    std::vector<RaycastHit> Overlap(const btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                    Filter filter) const;

    // Before the exact test: false when no collider of the object can pass the filter, so the
    // shape test is skipped for objects on other layers.
    bool MayAccept(const btCollisionObject* object, Filter filter) const;

private:
    bool Accept(int slot, Filter filter) const;
    static void Sort(std::vector<RaycastHit>& hits);
    BulletScene& m_scene;
};

}  // namespace engine
