#include "engine/physics/SceneQueries.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace engine {
namespace {

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

Vector3 WorldNormal(const btVector3& n, bool inWorld, const btCollisionObject* obj) {
    btVector3 w = inWorld ? n : obj->getWorldTransform().getBasis() * n;
    return FromBt(w).normalized();
}

// Every hit along the ray: the callback keeps its closest fraction at 1 so Bullet reports all.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const SceneQueries* queries = nullptr;
    SceneQueries::Filter filter{};
    std::function<void(int slot, float fraction, Vector3 normal)> onHit;
    const BulletScene* scene = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queries->MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int slot = scene->ColliderAt(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        onHit(slot, static_cast<float>(r.m_hitFraction), WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, r.m_collisionObject));
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const SceneQueries* queries = nullptr;
    SceneQueries::Filter filter{};
    std::function<void(int slot, float fraction, Vector3 point, Vector3 normal)> onHit;
    const BulletScene* scene = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queries->MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int slot = scene->ColliderAt(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
        onHit(slot, static_cast<float>(r.m_hitFraction), FromBt(r.m_hitPointLocal),
              WorldNormal(r.m_hitNormalLocal, normalInWorldSpace, r.m_hitCollisionObject));
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const SceneQueries* queries = nullptr;
    SceneQueries::Filter filter{};
    std::function<void(int slot, Vector3 point)> onHit;
    const BulletScene* scene = nullptr;
    const btCollisionObject* probe = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queries->MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0) return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* target = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        int slot = scene->ColliderAt(target, probeFirst ? i1 : i0);
        onHit(slot, FromBt(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA()));
        return 0;
    }
};

}  // namespace

bool SceneQueries::MayAccept(const btCollisionObject* object, Filter filter) const {
    auto passes = [&](int slot) {
        const ColliderRecord* r = m_scene.ColliderAtSlot(slot);
        const Collider* c = r ? r->ref.Get() : nullptr;
        return c && (!c->isTrigger() || filter.includeTriggers) &&
               (filter.layerMask & Layers::MaskOf(c->gameObject().layer())) != 0;
    };
    int slot = object->getUserIndex();
    if (object->getUserIndex2() == BulletScene::kColliderObject) return passes(slot);
    if (object->getUserIndex2() != BulletScene::kBodyObject) return false;
    const BodyRecord* b = m_scene.BodyAtSlot(slot);
    if (!b) return false;
    for (int s : b->solids)
        if (passes(s)) return true;
    return false;
}

bool SceneQueries::Accept(int slot, Filter filter) const {
    const ColliderRecord* r = m_scene.ColliderAtSlot(slot);
    if (!r) return false;
    const Collider* c = r->ref.Get();
    if (!c) return false;
    if (c->isTrigger() && !filter.includeTriggers) return false;
    return (filter.layerMask & Layers::MaskOf(c->gameObject().layer())) != 0;
}

void SceneQueries::Sort(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->colliderId() < b.collider->colliderId();
    });
}

std::vector<RaycastHit> SceneQueries::Ray(Vector3 origin, Vector3 direction, float maxDistance, Filter filter) const {
    std::vector<RaycastHit> hits;
    Vector3 end = origin + direction * maxDistance;
    RayCollector cb;
    cb.scene = &m_scene;
    cb.queries = this;
    cb.filter = filter;
    cb.onHit = [&](int slot, float fraction, Vector3 normal) {
        if (!Accept(slot, filter)) return;
        const ColliderRecord& r = *m_scene.ColliderAtSlot(slot);
        // A collider of several parts would be reported once per part: keep the nearest.
        float distance = fraction * maxDistance;
        for (RaycastHit& h : hits) {
            if (h.collider == r.ref) {
                if (distance < h.distance) h = {r.ref, origin + direction * distance, normal, distance};
                return;
            }
        }
        hits.push_back({r.ref, origin + direction * distance, normal, distance});
    };
    m_scene.world().rayTest(ToBt(origin), ToBt(end), cb);
    Sort(hits);
    return hits;
}

std::vector<RaycastHit> SceneQueries::Overlap(const btCollisionShape& shape, Vector3 center, Quaternion rotation,
                                              Filter filter) const {
    std::vector<RaycastHit> hits;
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(ToBt(center, rotation));
    std::unordered_set<int> seen;
    OverlapCollector cb;
    cb.scene = &m_scene;
    cb.queries = this;
    cb.filter = filter;
    cb.probe = &probe;
    cb.onHit = [&](int slot, Vector3 point) {
        if (!Accept(slot, filter) || !seen.insert(slot).second) return;
        hits.push_back({m_scene.ColliderAtSlot(slot)->ref, point, Vector3{}, 0});
    };
    m_scene.world().contactTest(&probe, cb);
    Sort(hits);
    return hits;
}

std::vector<RaycastHit> SceneQueries::Cast(const btConvexShape& shape, Vector3 origin, Quaternion rotation,
                                           Vector3 direction, float maxDistance, Filter filter) const {
    std::vector<RaycastHit> hits = Overlap(shape, origin, rotation, filter);
    if (maxDistance <= 0) return hits;
    std::unordered_set<uint64_t> touched;
    for (const RaycastHit& h : hits) touched.insert(h.collider->colliderId());
    std::vector<RaycastHit> swept;
    SweepCollector cb;
    cb.scene = &m_scene;
    cb.queries = this;
    cb.filter = filter;
    cb.onHit = [&](int slot, float fraction, Vector3 point, Vector3 normal) {
        if (!Accept(slot, filter)) return;
        const ColliderRecord& r = *m_scene.ColliderAtSlot(slot);
        if (touched.count(r.ref->colliderId())) return;
        float distance = fraction * maxDistance;
        for (RaycastHit& h : swept) {
            if (h.collider == r.ref) {
                if (distance < h.distance) h = {r.ref, point, normal, distance};
                return;
            }
        }
        swept.push_back({r.ref, point, normal, distance});
    };
    btQuaternion q = ToBt(rotation);
    m_scene.world().convexSweepTest(&shape, btTransform(q, ToBt(origin)),
                                    btTransform(q, ToBt(origin + direction * maxDistance)), cb);
    Sort(swept);
    hits.insert(hits.end(), swept.begin(), swept.end());
    return hits;
}

}  // namespace engine
