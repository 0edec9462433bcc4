/*
 * Answers ray, overlap and sweep queries in two stages: the per-layer trees name candidate slots
 * by their bounds, then each candidate is filtered and tested exactly against its own shape and
 * pose. Rays and sweeps use Bullet's single-object tests, while overlaps go through Solid. A cast
 * is an overlap at the start followed by a sweep that leaves out what the overlap found. Lists are
 * sorted by distance and then collider id, so the order in which the trees are walked does not
 * show in the result.
 */
#include "engine/physics/SceneQueries.h"

#include <algorithm>
#include <unordered_set>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/QueryTrees.h"
#include "engine/physics/Solid.h"

namespace engine {
namespace {

// Bullet hands back the normal either in world space or in the shape's own space; the second kind
// is turned by the collider's pose. Only the basis is applied, because a direction must not be
// shifted by the position.
Vector3 WorldNormal(const btVector3& n, bool inWorld, const btTransform& pose) {
    return FromBt(inWorld ? n : pose.getBasis() * n).normalized();
}

// The Bullet object a collider's exact tests run against: its own, or its body's.
btCollisionObject* ObjectOf(const BulletScene& scene, const ColliderRecord& r) {
    if (r.object) return r.object.get();
    // Reached only when the record has no object of its own, so its body slot must then hold a
    // live record.
    return scene.BodyAtSlot(r.body)->body.get();
}

// Keeps the nearest hit per collider (a collider of several parts could be met more than once).
void KeepNearest(std::vector<RaycastHit>& hits, const RaycastHit& hit) {
    for (RaycastHit& h : hits) {
        if (h.collider == hit.collider) {
            // On equal distances the hit that came first stays. The search is linear, over the
            // colliders hit so far.
            if (hit.distance < h.distance) h = hit;
            return;
        }
    }
    hits.push_back(hit);
}

// Every hit along the ray: the callback keeps its closest fraction at 1 so Bullet reports all.
struct RayCollector : btCollisionWorld::RayResultCallback {
    btTransform pose;
    bool hit = false;
    float fraction = 0;
    Vector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const float f = static_cast<float>(r.m_hitFraction);
        // The flag lets the first hit in whatever its fraction, since fraction starts at 0 and no
        // hit could be below that.
        if (!hit || f < fraction) {
            hit = true;
            fraction = f;
            normal = WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, pose);
        }
        return m_closestHitFraction;
    }
};

// The sweep counterpart of RayCollector: it too leaves the closest fraction untouched, so later
// parts of a shape are still reported and the smallest fraction wins. The pose must be set before
// the test runs, as the normal may need it.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    btTransform pose;
    bool hit = false;
    float fraction = 0;
    Vector3 point;
    Vector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const float f = static_cast<float>(r.m_hitFraction);
        if (!hit || f < fraction) {
            hit = true;
            fraction = f;
            // Despite its name, Bullet gives this point in world space for convex sweeps, so the
            // pose is not applied to it.
            point = FromBt(r.m_hitPointLocal);
            normal = WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, pose);
        }
        return m_closestHitFraction;
    }
};

}  // namespace

// Decides whether a candidate may be tested at all; the callers read the record without checking
// it again once this returns true. The layer is taken from the object as it is now, because the
// tree a collider sits in reflects the last layer sync and may be out of date.
bool SceneQueries::Accept(int slot, Filter filter) const {
    const ColliderRecord* r = m_scene.ColliderAtSlot(slot);
    if (!r || !r->built) return false;
    const Collider* c = r->ref.Get();
    if (!c) return false;
    if (c->isTrigger() && !filter.includeTriggers) return false;
    return (filter.layerMask & Layers::MaskOf(c->gameObject().layer())) != 0;
}

// Ties fall back to the id: hits at distance 2 with ids 7 and 3 come out as 3, 7. The comparison
// dereferences the colliders, so every Ref must still be alive here.
void SceneQueries::Sort(std::vector<RaycastHit>& hits) {
    if (hits.size() < 2) return;
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->colliderId() < b.collider->colliderId();
    });
}

// The segment of a ray query and the exact test of one candidate against it.
struct SceneQueries::RayProbe {
    const SceneQueries* queries = nullptr;
    Filter filter{};
    btTransform from;
    btTransform to;
    Vector3 origin;
    Vector3 direction;
    float maxDistance = 0;

    RayProbe(const SceneQueries& q, Vector3 o, Vector3 dir, float distance, Filter f)
        : queries(&q), filter(f), origin(o), direction(dir), maxDistance(distance) {
        // The basis an identity rotation makes, worked out once rather than twice a ray.
        static const btMatrix3x3 kIdentity = btTransform(btQuaternion::getIdentity()).getBasis();
        from = btTransform(kIdentity, ToBt(origin));
        to = btTransform(kIdentity, ToBt(end()));
    }
    // The direction is not normalized here. With a unit direction distances are in world units;
    // with any other length they count multiples of that direction.
    Vector3 end() const { return origin + direction * maxDistance; }
    // The collider's nearest point on the segment, when it passes the filter and is met.
    std::optional<RaycastHit> Test(int slot) const {
        if (!queries->Accept(slot, filter)) return std::nullopt;
        const BulletScene& scene = queries->m_scene;
        const ColliderRecord& r = *scene.ColliderAtSlot(slot);
        RayCollector cb;
        cb.pose = scene.WorldPoseOf(r);
        // The record's own shape and pose are passed even when the object is a body carrying
        // several colliders, so a hit belongs to this collider and not to a neighbour on the same
        // body.
        btCollisionWorld::rayTestSingle(from, to, ObjectOf(scene, r), r.shape.get(), cb.pose, cb);
        if (!cb.hit) return std::nullopt;
        // The fraction runs from 0 to 1 over the segment: with maxDistance 20 and fraction 0.25
        // the distance is 5, and the point lies 5 directions from the origin.
        const float distance = cb.fraction * maxDistance;
        return RaycastHit{r.ref, origin + direction * distance, cb.normal, distance};
    }
};

std::vector<RaycastHit> SceneQueries::Ray(Vector3 origin, Vector3 direction, float maxDistance, Filter filter) const {
    struct Candidates : QueryTrees::Visitor {
        const RayProbe* probe = nullptr;
        std::vector<RaycastHit> hits;
        void Visit(int slot) override {
            if (std::optional<RaycastHit> hit = probe->Test(slot)) KeepNearest(hits, *hit);
        }
    };
    const RayProbe probe(*this, origin, direction, maxDistance, filter);
    Candidates visit;
    visit.probe = &probe;
    m_scene.queryTrees().Ray(filter.layerMask, ToBt(origin), ToBt(probe.end()), visit);
    Sort(visit.hits);
    // A member of a local is not moved implicitly on return; without the move the whole list would
    // be copied.
    return std::move(visit.hits);
}

std::optional<RaycastHit> SceneQueries::NearestRay(Vector3 origin, Vector3 direction, float maxDistance,
                                                   Filter filter) const {
    // Ray's order: by distance, then collider id.
    struct Candidates : QueryTrees::NearVisitor {
        const RayProbe* probe = nullptr;
        std::optional<RaycastHit> best;
        // Returns how far along the ray a hit can still matter. Before the first hit that is
        // unlimited; with the best at 10 it is about 10.0002, so a node whose grown bounds begin
        // at 10.5 is skipped. The reach must not fall below the best distance, or a collider at
        // equal distance with a lower id could be missed.
        btScalar Visit(int slot) override {
            if (std::optional<RaycastHit> hit = probe->Test(slot)) {
                if (!best || hit->distance < best->distance ||
                    (hit->distance == best->distance && hit->collider->colliderId() < best->collider->colliderId()))
                    best = std::move(hit);
            }
            // Anything entering its grown bounds later than this can only be farther. The small
            // share covers the tree's arithmetic along a long ray.
            return best ? best->distance * (1 + 1e-5f) + 1e-4f : BT_LARGE_FLOAT;
        }
    };
    // Layers that hold nothing have nothing to meet.
    if ((filter.layerMask & m_scene.queryTrees().occupied()) == 0) return std::nullopt;
    const RayProbe probe(*this, origin, direction, maxDistance, filter);
    Candidates visit;
    visit.probe = &probe;
    // The reach carries over from one layer's tree to the next, so a near hit in an early layer
    // also prunes the later ones.
    m_scene.queryTrees().NearRay(filter.layerMask, ToBt(origin), ToBt(probe.end()), visit);
    return std::move(visit.best);
}


// Calls found(record, point) once for each collider that touches the probe, in tree order; callers
// sort afterwards. The visitor keeps pointers to the probe and the callable, which is enough
// because the walk ends before this returns.
template <class Found>
void SceneQueries::ForTouching(const Solid& probe, Filter filter, Found& found) const {
    // Tree candidates, then the exact test on each collider that passes the filter. A collider is
    // one leaf of one tree, so none is seen twice.
    struct Candidates : QueryTrees::Visitor {
        const SceneQueries* queries = nullptr;
        Filter filter{};
        const Solid* probe = nullptr;
        Found* found = nullptr;
        void Visit(int slot) override {
            if (!queries->Accept(slot, filter)) return;
            const BulletScene& scene = queries->m_scene;
            const ColliderRecord& r = *scene.ColliderAtSlot(slot);
            btVector3 point;
            // Meeting bounds are not yet a touch: boxes can overlap where shapes do not, and
            // leaves of moving colliders carry a margin. The point is used only when Touches
            // returns true.
            if (probe->Touches(Solid::Of(*r.shape, scene.WorldPoseOf(r)), point)) (*found)(r, point);
        }
    };
    Candidates visit;
    visit.queries = this;
    visit.filter = filter;
    visit.probe = &probe;
    visit.found = &found;
    btVector3 min;
    btVector3 max;
    probe.Bounds(min, max);
    m_scene.queryTrees().Collide(filter.layerMask, min, max, visit);
}

std::vector<RaycastHit> SceneQueries::Overlap(const btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                              Filter filter) const {
    std::vector<RaycastHit> hits;
    // Distance 0 and a zero normal mark a start contact. As all distances are equal, Sort orders
    // these by id.
    auto found = [&hits](const ColliderRecord& r, const btVector3& point) { hits.push_back({r.ref, FromBt(point), Vector3{}, 0}); };
    ForTouching(Solid::Of(shape, ToBt(center, rotation)), filter, found);
    Sort(hits);
    return hits;
}

std::vector<Ref<Collider>> SceneQueries::OverlapColliders(const Solid& probe, Filter filter) const {
    // The order Overlap gives: all at distance 0, so by collider id.
    std::vector<Ref<Collider>> hits;
    auto found = [&hits](const ColliderRecord& r, const btVector3&) { hits.push_back(r.ref); };
    ForTouching(probe, filter, found);
    if (hits.size() > 1)
        std::sort(hits.begin(), hits.end(),
                  [](const Ref<Collider>& a, const Ref<Collider>& b) { return a->colliderId() < b->colliderId(); });
    return hits;
}

// Lists start contacts first, then swept hits by distance. The two lists are sorted separately and
// joined, which keeps the whole in order because start contacts have distance 0.
std::vector<RaycastHit> SceneQueries::Cast(const btConvexShape& shape, Vector3 origin, Quaternion rotation,
                                           Vector3 direction, float maxDistance, Filter filter) const {
    std::vector<RaycastHit> hits = Overlap(shape, origin, rotation, filter);
    if (maxDistance <= 0) return hits;
    struct Candidates : QueryTrees::Visitor {
        const SceneQueries* queries = nullptr;
        Filter filter{};
        const btConvexShape* shape = nullptr;
        btTransform from;
        btTransform to;
        float maxDistance = 0;
        std::unordered_set<uint64_t> touched;  // met at the start: listed by the overlap already
        std::vector<RaycastHit> swept;
        void Visit(int slot) override {
            if (!queries->Accept(slot, filter)) return;
            const BulletScene& scene = queries->m_scene;
            const ColliderRecord& r = *scene.ColliderAtSlot(slot);
            // Without this a collider touched at the start could be listed twice, once by the
            // overlap and once by the sweep.
            if (touched.count(r.ref->colliderId())) return;
            SweepCollector cb;
            cb.pose = scene.WorldPoseOf(r);
            btCollisionWorld::objectQuerySingle(shape, from, to, ObjectOf(scene, r), r.shape.get(), cb.pose, cb,
                                                scene.AllowedSweepPenetration());
            if (!cb.hit) return;
            KeepNearest(swept, {r.ref, cb.point, cb.normal, cb.fraction * maxDistance});
        }
    };
    Candidates visit;
    visit.queries = this;
    visit.filter = filter;
    visit.shape = &shape;
    visit.maxDistance = maxDistance;
    // Must be filled before the tree walk below, since Visit consults it.
    for (const RaycastHit& h : hits) visit.touched.insert(h.collider->colliderId());
    // One rotation serves both ends, so the shape slides without turning; the box built from the
    // two ends relies on that.
    const btQuaternion q = ToBt(rotation);
    visit.from = btTransform(q, ToBt(origin));
    visit.to = btTransform(q, ToBt(origin + direction * maxDistance));
    // The bounds of the whole sweep: the shape's box at both ends.
    btVector3 min;
    btVector3 max;
    btVector3 endMin;
    btVector3 endMax;
    shape.getAabb(visit.from, min, max);
    shape.getAabb(visit.to, endMin, endMax);
    // Merges the end box into the start box: a sphere of radius 1 going from x = 0 to x = 10 spans
    // -1 to 1 and 9 to 11, giving -1 to 11. On a diagonal sweep the box also covers space the
    // shape never passes, and the exact test rejects candidates there.
    min.setMin(endMin);
    max.setMax(endMax);
    m_scene.queryTrees().Collide(filter.layerMask, min, max, visit);
    Sort(visit.swept);
    hits.insert(hits.end(), visit.swept.begin(), visit.swept.end());
    return hits;
}

}  // namespace engine
