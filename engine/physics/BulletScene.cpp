#include "engine/physics/BulletScene.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PredictPose.h"
#include "engine/physics/QueryTrees.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Touching colliders combine their surface values by average.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vector3 scale) {
    if (c.shape() == Collider::Shape::Box) {
        const auto& box = static_cast<const BoxCollider&>(c);
        Vector3 h = Vector3::Scale(box.size(), scale) * 0.5f;
        const float minHalf = Collider::kMinExtent * 0.5f;
        h = {std::max(h.x, minHalf), std::max(h.y, minHalf), std::max(h.z, minHalf)};
        return std::make_unique<btBoxShape>(ToBt(h));
    }
    const auto& sphere = static_cast<const SphereCollider&>(c);
    float s = std::max(scale.x, std::max(scale.y, scale.z));
    return std::make_unique<btSphereShape>(std::max(sphere.radius() * s, Collider::kMinExtent));
}

void EraseValue(std::vector<int>& list, int value) { std::erase(list, value); }

}  // namespace

// Decides which pairs Bullet tracks at all: never parts of one body, never two static things,
// never two solids without a dynamic body among them, and only layers the matrix lets collide.
// Each proxy carries its object's layers and the layers they collide with in Bullet's filter
// fields (see StampLayers), which nothing else in Bullet reads while this filter is installed.
class BulletScene::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletScene& scene) : m_scene(scene) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // The layer test first, from the masks stamped on the proxies: most pairs end here.
        if ((LayersOf(p0) & CollidesOf(p1)) == 0) return false;
        Traits a = Describe(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Traits b = Describe(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a.known || !b.known) return false;
        if (a.body >= 0 && a.body == b.body) return false;
        if (a.kind == BodyType::Static && b.kind == BodyType::Static) return false;
        return a.trigger || b.trigger || a.kind == BodyType::Dynamic || b.kind == BodyType::Dynamic;
    }

private:
    static uint32_t LayersOf(const btBroadphaseProxy* p) { return static_cast<uint32_t>(p->m_collisionFilterGroup); }
    static uint32_t CollidesOf(const btBroadphaseProxy* p) { return static_cast<uint32_t>(p->m_collisionFilterMask); }
    struct Traits {
        bool known = false;
        int body = -1;
        bool trigger = false;
        BodyType kind = BodyType::Static;
    };
    Traits Describe(const btCollisionObject* obj) const {
        const int slot = obj->getUserIndex();
        if (obj->getUserIndex2() == kColliderObject) {
            const ColliderRecord* r = m_scene.ColliderAtSlot(slot);
            if (r) return {true, r->body, r->trigger, m_scene.KindOf(*r)};
        } else if (obj->getUserIndex2() == kBodyObject) {
            const BodyRecord* b = m_scene.BodyAtSlot(slot);
            if (b) return {true, slot, false, b->type};
        }
        return {};
    }
    const BulletScene& m_scene;
};

BulletScene::BulletScene() {
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_broadphase->m_deferedcollide = true;
    // A moving proxy's box reaches half its size ahead, so a body that moves a little every step
    // moves in the tree every few steps instead of every step.
    m_broadphase->setVelocityPrediction(0.5);
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<DynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_config.get());
    m_world->setGravity(ToBt(m_gravity));
    m_world->setForceUpdateAllAabbs(false);
    // Bounds of the pose alone: with no swept collision in use, bounds that also cover the
    // predicted pose are only larger and change more each step, so moving proxies move in the
    // tree more often.
    m_world->getDispatchInfo().m_useContinuous = false;
    m_filter = std::make_unique<PairFilter>(*this);
    m_queryTrees = std::make_unique<QueryTrees>(*this);
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    m_matrixVersion = Layers::MatrixVersion();
}

BulletScene::~BulletScene() { Clear(); }

template <class T>
int BulletScene::Allocate(std::vector<std::unique_ptr<T>>& records, std::vector<int>& free) {
    if (!free.empty()) {
        int slot = free.back();
        free.pop_back();
        return slot;
    }
    records.emplace_back();
    return static_cast<int>(records.size()) - 1;
}

// --- Lookups ---

const ColliderRecord* BulletScene::ColliderAtSlot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_colliders.size()) ? m_colliders[slot].get() : nullptr;
}

const BodyRecord* BulletScene::BodyAtSlot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_bodies.size()) ? m_bodies[slot].get() : nullptr;
}

btTransform BulletScene::WorldPoseOf(const ColliderRecord& r) const {
    if (r.object) return r.object->getWorldTransform();
    const BodyRecord& b = *m_bodies[r.body];
    if (b.direct) return b.body->getWorldTransform();
    return b.body->getWorldTransform() * b.compound->getChildTransform(r.child);
}

const ColliderRecord* BulletScene::RecordOf(const Collider& collider) const {
    const ColliderRecord* r = ColliderAtSlot(collider.m_slot);
    return r && r->ref.Id() == collider.GetId() ? r : nullptr;
}

int BulletScene::ColliderAt(const btCollisionObject* object, int childIndex) const {
    int slot = object->getUserIndex();
    if (object->getUserIndex2() == kColliderObject) return ColliderAtSlot(slot) ? slot : -1;
    if (object->getUserIndex2() != kBodyObject) return -1;
    const BodyRecord* b = BodyAtSlot(slot);
    if (!b || b->solids.empty()) return -1;
    if (b->direct) return b->solids.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return -1;
    return b->solids[childIndex];
}

bool BulletScene::IsCurrent(int slot, uint64_t serial) const {
    const ColliderRecord* r = ColliderAtSlot(slot);
    return r && r->serial == serial && r->ref;
}

BodyType BulletScene::KindOf(const ColliderRecord& record) const {
    const BodyRecord* b = BodyAtSlot(record.body);
    return b ? b->type : BodyType::Static;
}

Rigidbody* BulletScene::BodyOf(const Collider& collider) const {
    const ColliderRecord* r = RecordOf(collider);
    if (!r) return nullptr;
    const BodyRecord* b = BodyAtSlot(r->built ? r->body : FindBodySlot(collider));
    return b ? b->ref.Get() : nullptr;
}

Vector3 BulletScene::VelocityOf(const ColliderRecord& record) const {
    const BodyRecord* b = BodyAtSlot(record.body);
    return b ? FromBt(b->body->getLinearVelocity()) : Vector3{};
}

int BulletScene::FindBodySlot(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) {
            const BodyRecord* b = BodyAtSlot(rb->m_slot);
            if (b && b->ref.Id() == rb->GetId()) return rb->m_slot;
        }
    }
    return -1;
}

// --- Registration ---

void BulletScene::Add(Collider& collider) {
    if (RecordOf(collider)) return;
    int slot = Allocate(m_colliders, m_freeColliders);
    auto r = std::make_unique<ColliderRecord>();
    r->ref = Ref<Collider>(collider);
    r->serial = m_nextSerial++;
    m_colliders[slot] = std::move(r);
    collider.m_slot = slot;
    m_pending.push_back(slot);
    ++m_colliderCount;
}

void BulletScene::Remove(Collider& collider) {
    if (RecordOf(collider)) {
        int slot = collider.m_slot;
        Unbuild(slot);
        m_colliders[slot].reset();
        m_freeColliders.push_back(slot);
        --m_colliderCount;
    }
    collider.m_slot = -1;
}

void BulletScene::Changed(Collider& collider) {
    if (!RecordOf(collider)) return;
    Unbuild(collider.m_slot);
    m_pending.push_back(collider.m_slot);
}

void BulletScene::Add(Rigidbody& rb) {
    if (RecordOf(rb)) return;
    int slot = Allocate(m_bodies, m_freeBodies);
    auto b = std::make_unique<BodyRecord>();
    b->ref = Ref<Rigidbody>(rb);
    b->compound = std::make_unique<btCompoundShape>(true, 0);
    Transform& t = rb.transform();
    b->lastPosition = t.position();
    b->lastRotation = t.rotation();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->compound.get(), btVector3(0, 0, 0));
    info.m_startWorldTransform = ToBt(b->lastPosition, b->lastRotation);
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(slot);
    b->body->setUserIndex2(kBodyObject);
    m_bodies[slot] = std::move(b);
    rb.m_slot = slot;
    ++m_bodyCount;
    BodyRecord& rec = *m_bodies[slot];
    Reinsert(rec);
    rec.body->setLinearVelocity(ToBt(rb.m_velocity));
    // Colliders below the new body now move with it.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>()) {
        if (!RecordOf(*c)) continue;
        Unbuild(c->m_slot);
        m_pending.push_back(c->m_slot);
    }
}

void BulletScene::Remove(Rigidbody& rb) {
    if (BodyRecord* b = RecordOf(rb)) {
        int slot = rb.m_slot;
        rb.m_velocity = FromBt(b->body->getLinearVelocity());
        DestroyBody(*b);
        m_bodies[slot].reset();
        m_freeBodies.push_back(slot);
        --m_bodyCount;
    }
    rb.m_slot = -1;
}

void BulletScene::DestroyBody(BodyRecord& b) {
    if (b.body->isInWorld()) m_world->removeRigidBody(b.body.get());
    // Its colliders wait to be rebuilt as static ones (or on another body above).
    for (const std::vector<int>* list : {&b.solids, &b.triggers}) {
        for (int s : *list) {
            ColliderRecord& r = *m_colliders[s];
            m_queryTrees->Remove(r);
            if (r.object) m_world->removeCollisionObject(r.object.get());
            r.object.reset();
            r.shape.reset();
            r.built = false;
            r.body = -1;
            r.child = -1;
            m_pending.push_back(s);
        }
    }
    b.solids.clear();
    b.triggers.clear();
    NoteSolidLayers(b);
    b.body.reset();
    b.compound.reset();
}

void BulletScene::Clear() {
    for (auto& b : m_bodies)
        if (b) DestroyBody(*b);
    for (size_t i = 0; i < m_colliders.size(); ++i)
        if (m_colliders[i]) Unbuild(static_cast<int>(i));
    m_bodies.clear();
    m_colliders.clear();
    m_freeBodies.clear();
    m_freeColliders.clear();
    m_pending.clear();
    m_queryTrees->Clear();
    m_colliderCount = 0;
    m_bodyCount = 0;
}

// --- Building ---

void BulletScene::Build(int slot) {
    ColliderRecord& r = *m_colliders[slot];
    Collider* c = r.ref.Get();
    if (r.built || !c) return;
    r.trigger = c->isTrigger();
    r.layer = c->gameObject().layer();
    const Vector3 lossyScale = c->transform().lossyScale();
    r.scale = Abs(lossyScale);
    r.shape = MakeShape(*c, r.scale);
    r.body = FindBodySlot(*c);
    LocalPose(r, *c, lossyScale, r.localPosition, r.localRotation);
    r.poseStamp = 0;  // the first sync works the pose out again and notes what it came from
    r.built = true;
    if (!r.trigger && r.body >= 0) {
        BodyRecord& b = *m_bodies[r.body];
        b.solids.push_back(slot);
        b.compoundChanged = true;
        m_compoundsChanged = true;
        m_queryTrees->Insert(slot, r, r.layer);
        return;
    }
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(r.shape.get());
    obj->setUserIndex(slot);
    obj->setUserIndex2(kColliderObject);
    int flags = r.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    obj->setFriction(c->material().friction);
    obj->setRestitution(c->material().bounciness);
    r.object = std::move(obj);
    if (r.body >= 0) {
        m_bodies[r.body]->triggers.push_back(slot);
        r.object->setWorldTransform(FollowerPose(r));
        r.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        r.object->setWorldTransform(ToBt(r.localPosition, r.localRotation));
    }
    m_world->addCollisionObject(r.object.get());
    StampLayers(*r.object);
    if (r.body < 0) r.object->forceActivationState(ISLAND_SLEEPING);
    m_queryTrees->Insert(slot, r, r.layer);
}

void BulletScene::Unbuild(int slot) {
    ColliderRecord& r = *m_colliders[slot];
    if (!r.built) return;
    m_queryTrees->Remove(r);
    if (r.object) {
        m_world->removeCollisionObject(r.object.get());
        r.object.reset();
        if (BodyRecord* b = const_cast<BodyRecord*>(BodyAtSlot(r.body))) EraseValue(b->triggers, slot);
    } else if (BodyRecord* b = const_cast<BodyRecord*>(BodyAtSlot(r.body))) {
        EraseValue(b->solids, slot);
        // At once, so the compound never lists a shape that is about to be freed.
        RebuildCompound(*b);
    }
    r.shape.reset();
    r.built = false;
    r.body = -1;
    r.child = -1;
}

void BulletScene::BuildPending() {
    if (!m_pending.empty()) {
        std::vector<int> pending;
        pending.swap(m_pending);
        for (int slot : pending)
            if (ColliderAtSlot(slot)) Build(slot);
    }
    // Queries call this often; the walk over every body runs only when some compound changed.
    if (!m_compoundsChanged) return;
    m_compoundsChanged = false;
    for (auto& b : m_bodies)
        if (b && b->compoundChanged) RebuildCompound(*b);
}

void BulletScene::RebuildCompound(BodyRecord& b) {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderRecord& r = *m_colliders[b.solids[i]];
        compound->addChildShape(ToBt(r.localPosition, r.localRotation), r.shape.get());
        r.child = static_cast<int>(i);
    }
    bool direct = false;
    if (b.solids.size() == 1) {
        const ColliderRecord& only = *m_colliders[b.solids.front()];
        direct = only.localPosition == Vector3::zero() && only.localRotation == Quaternion::identity();
    }
    // Out of the world first: that drops Bullet's cached pair data for the old shape.
    if (b.body->isInWorld()) m_world->removeRigidBody(b.body.get());
    std::unique_ptr<btCompoundShape> old = std::move(b.compound);
    b.compound = std::move(compound);
    b.direct = direct;
    b.body->setCollisionShape(direct ? m_colliders[b.solids.front()]->shape.get() : b.compound.get());
    b.compoundChanged = false;
    NoteSolidLayers(b);
    Reinsert(b);
    m_queryTrees->BodiesMoved();
}

void BulletScene::Reinsert(BodyRecord& b) {
    Rigidbody* rb = b.ref.Get();
    if (b.body->isInWorld()) m_world->removeRigidBody(b.body.get());
    if (rb) {
        b.type = rb->m_type;
        rb->m_settingsChanged = false;
    }
    btScalar mass = 0;
    btVector3 inertia(0, 0, 0);
    if (b.type == BodyType::Dynamic) {
        mass = rb ? rb->m_mass : 1;
        if (!b.solids.empty()) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    // setMassProps marks a massless body static, so the kind flags are set after it.
    b.body->setMassProps(mass, inertia);
    b.body->updateInertiaTensor();
    int flags = b.body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (b.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    bool freeze = rb && rb->m_freezeRotation;
    b.body->setAngularFactor(freeze ? 0 : 1);
    if (freeze) b.body->setAngularVelocity(btVector3(0, 0, 0));
    // A body that cannot turn has no gyroscopic term worth the per-step work.
    const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    b.body->setFlags(freeze ? b.body->getFlags() & ~gyro : b.body->getFlags() | gyro);
    PhysicMaterial material;
    if (!b.solids.empty())
        if (Collider* first = m_colliders[b.solids.front()]->ref.Get()) material = first->material();
    b.body->setFriction(material.friction);
    b.body->setRestitution(material.bounciness);
    b.body->setDamping(0, 0.05f);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bool gravity = rb && rb->m_useGravity && b.type == BodyType::Dynamic;
    b.body->setGravity(gravity ? ToBt(m_gravity) : btVector3(0, 0, 0));
    Join(b);
}

void BulletScene::Join(BodyRecord& b) {
    m_world->addRigidBody(b.body.get());
    StampLayers(*b.body);
    if (b.type != BodyType::Static) b.body->forceActivationState(DISABLE_DEACTIVATION);
}

void BulletScene::LocalPose(const ColliderRecord& r, const Collider& c, Vector3 lossyScale, Vector3& position,
                            Quaternion& rotation) const {
    LocalPose(BodyOfRecord(r), c, lossyScale, position, rotation);
}

inline const Rigidbody* BulletScene::BodyOfRecord(const ColliderRecord& r) const {
    const BodyRecord* b = BodyAtSlot(r.body);
    return b ? b->ref.Get() : nullptr;
}

void BulletScene::LocalPose(const Rigidbody* rb, const Collider& c, Vector3 lossyScale, Vector3& position,
                            Quaternion& rotation) const {
    if (!rb) {
        position = c.WorldCenter();
        rotation = c.WorldRotation();
        return;
    }
    if (&rb->gameObject() == &c.gameObject()) {
        position = Vector3::Scale(c.center(), lossyScale);
        rotation = Quaternion::identity();
        return;
    }
    const Transform& t = rb->transform();
    Quaternion inverse = t.rotation().Inverse();
    position = inverse * (c.WorldCenter() - t.position());
    rotation = (inverse * c.WorldRotation()).normalized();
}

btTransform BulletScene::FollowerPose(const ColliderRecord& r) const {
    return m_bodies[r.body]->body->getWorldTransform() * ToBt(r.localPosition, r.localRotation);
}

void BulletScene::RefreshProxy(ColliderRecord& r) {
    btCollisionObject* obj = r.object ? r.object.get() : nullptr;
    if (!obj)
        if (const BodyRecord* b = BodyAtSlot(r.body)) obj = b->body.get();
    // A body flying free has no proxy; it is stamped when it joins the world again.
    if (!obj || !obj->getBroadphaseHandle()) return;
    StampLayers(*obj);
    m_world->refreshBroadphaseProxy(obj);
}

void BulletScene::StampLayers(btCollisionObject& obj) const {
    btBroadphaseProxy* proxy = obj.getBroadphaseHandle();
    if (!proxy) return;
    uint32_t layers = 0;
    uint32_t collides = 0;
    LayerMasks(obj, layers, collides);
    proxy->m_collisionFilterGroup = static_cast<int>(layers);
    proxy->m_collisionFilterMask = static_cast<int>(collides);
}

void BulletScene::LayerMasks(const btCollisionObject& obj, uint32_t& layers, uint32_t& collides) const {
    auto add = [&](int slot) {
        if (const ColliderRecord* r = ColliderAtSlot(slot)) {
            layers |= Layers::MaskOf(r->layer);
            collides |= Layers::CollisionMask(r->layer);
        }
    };
    if (obj.getUserIndex2() == kColliderObject) {
        add(obj.getUserIndex());
    } else if (obj.getUserIndex2() == kBodyObject) {
        if (const BodyRecord* b = BodyAtSlot(obj.getUserIndex()))
            for (int s : b->solids) add(s);
    }
}

// --- Step phases ---

void BulletScene::PrepareStep(float dt) {
    BuildPending();
    if (m_matrixVersion != Layers::MatrixVersion()) {
        m_matrixVersion = Layers::MatrixVersion();
        for (auto& r : m_colliders)
            if (r && r->built) RefreshProxy(*r);
        for (auto& b : m_bodies)
            if (b) b->solidCollides = CollidesOf(b->solidLayers);
    }
    SyncBodies(dt);
    SyncColliders();
    // The path tests below see the bodies where this step starts.
    m_queryTrees->BodiesMoved();
    PlaceFreeFliers(dt);
}

uint32_t BulletScene::CollidesOf(uint32_t layers) {
    uint32_t collides = 0;
    for (uint32_t bits = layers; bits != 0; bits &= bits - 1) collides |= Layers::CollisionMask(std::countr_zero(bits));
    return collides;
}

void BulletScene::NoteSolidLayers(BodyRecord& b) {
    uint32_t layers = 0;
    for (int s : b.solids) layers |= Layers::MaskOf(m_colliders[s]->layer);
    b.solidCollides = CollidesOf(layers);
    if (layers == b.solidLayers) return;
    b.solidLayers = layers;
    m_solidLayersChanged = true;
}

void BulletScene::SyncBodies(float dt) {
    for (auto& rec : m_bodies) {
        if (!rec) continue;
        BodyRecord& b = *rec;
        Rigidbody* rb = b.ref.Get();
        if (!rb) continue;
        if (rb->m_settingsChanged) Reinsert(b);
        const Transform& t = rb->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        bool moved = p != b.lastPosition || q != b.lastRotation;
        bool target = rb->m_hasTargetPosition || rb->m_hasTargetRotation;
        if (rb->m_hasTargetPosition) p = rb->m_targetPosition;
        if (rb->m_hasTargetRotation) q = rb->m_targetRotation.normalized();
        btTransform pose = ToBt(p, q);
        if (b.type == BodyType::Kinematic) {
            // Bullet derives the kinematic velocity from the previous pose to this one.
            b.body->setWorldTransform(pose);
        } else if (moved || target) {
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            if (b.type == BodyType::Static) m_world->updateSingleAabb(b.body.get());
        }
        if (b.type == BodyType::Dynamic && rb->m_drag > 0)
            b.body->setLinearVelocity(b.body->getLinearVelocity() * btScalar(1.0f / (1.0f + rb->m_drag * dt)));
    }
}

bool BulletScene::PoseUnchanged(ColliderRecord& r, const Collider& c, const Rigidbody* rb) {
    const uint64_t stamp = c.transform().poseStamp();
    const uint64_t bodyStamp = rb ? rb->transform().poseStamp() : 0;
    // A pose that does not equal itself (NaN) is never taken as unchanged.
    if (stamp == r.poseStamp && bodyStamp == r.bodyPoseStamp && rb == r.poseBody &&
        r.localPosition == r.localPosition && r.localRotation == r.localRotation)
        return true;
    // The caller works the pose out now, from these transforms.
    r.poseStamp = stamp;
    r.bodyPoseStamp = bodyStamp;
    r.poseBody = rb;
    return false;
}

void BulletScene::SyncColliders() {
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        ColliderRecord* r = m_colliders[i].get();
        if (!r || !r->built) continue;
        Collider* c = r->ref.Get();
        if (!c) continue;
        int slot = static_cast<int>(i);
        // A collider on its body's own object (a bullet, say) has a pose that costs less to work
        // out than to vouch for; the others are worked out only when something they come from moved.
        const Rigidbody* rb = BodyOfRecord(*r);
        const bool posed = (!rb || &rb->gameObject() != &c->gameObject()) && PoseUnchanged(*r, *c, rb);
        const Vector3 lossyScale = posed ? Vector3() : c->transform().lossyScale();
        if (!posed && Abs(lossyScale) != r->scale) {
            Unbuild(slot);
            Build(slot);
            continue;
        }
        int layer = c->gameObject().layer();
        if (layer != r->layer) {
            r->layer = layer;
            RefreshProxy(*r);
            if (!r->object) NoteSolidLayers(*m_bodies[r->body]);
        }
        if (r->treeLayer != layer) m_queryTrees->ChangeLayer(slot, *r, layer);
        Vector3 p = r->localPosition;
        Quaternion q = r->localRotation;
        bool changed = false;
        if (!posed) {
            LocalPose(rb, *c, lossyScale, p, q);
            changed = p != r->localPosition || q != r->localRotation;
            r->localPosition = p;
            r->localRotation = q;
        }
        if (r->object) {
            if (r->body >= 0) {
                r->object->setWorldTransform(FollowerPose(*r));
            } else if (changed) {
                r->object->setWorldTransform(ToBt(p, q));
                m_world->updateSingleAabb(r->object.get());
                m_queryTrees->Refit(*r);
            }
        } else if (changed) {
            BodyRecord& b = *m_bodies[r->body];
            if (b.direct) {
                b.compoundChanged = true;  // no longer centred: back to a compound
                m_compoundsChanged = true;
            } else {
                b.compound->updateChildTransform(r->child, ToBt(p, q), true);
                if (b.type == BodyType::Static) m_world->updateSingleAabb(b.body.get());
            }
        }
    }
    // Queries call this often; the walk over every body runs only when some compound changed.
    if (!m_compoundsChanged) return;
    m_compoundsChanged = false;
    for (auto& b : m_bodies)
        if (b && b->compoundChanged) RebuildCompound(*b);
}

void BulletScene::Simulate(float dt) {
    m_world->stepSimulation(dt, 0, dt);
    FlyFree(dt);
}

size_t BulletScene::simulatedBodyCount() const {
    return static_cast<size_t>(std::count_if(m_bodies.begin(), m_bodies.end(),
                                             [](const auto& b) { return b && b->body->isInWorld(); }));
}

void BulletScene::PlaceFreeFliers(float dt) {
    if (m_solidLayersChanged) {
        m_solidLayersChanged = false;
        m_mixedLayers = 0;
        for (const auto& b : m_bodies)
            if (b && std::popcount(b->solidLayers) > 1) m_mixedLayers |= b->solidLayers;
    }
    for (auto& rec : m_bodies) {
        if (!rec) continue;
        BodyRecord& b = *rec;
        const Rigidbody* rb = b.ref.Get();
        const bool free = rb && rb->m_fliesFree && b.type == BodyType::Dynamic && PathClear(b, dt);
        if (free && b.body->isInWorld()) m_world->removeRigidBody(b.body.get());
        else if (!free && !b.body->isInWorld()) Join(b);
    }
}

namespace {
// Room around the path beyond the bounds Bullet pairs by (its contact threshold on each side).
constexpr btScalar kPathClearance = 0.1f;

// Bullet's damping factor over a step, (1 - damping) to the power dt, for the last damping asked.
struct DampingFactor {
    btScalar damping = -1;
    btScalar factor = 1;
    btScalar Of(btScalar d, btScalar dt) {
        if (d != damping) {
            damping = d;
            factor = btPow(btScalar(1) - d, dt);
        }
        return factor;
    }
};

}  // namespace

bool BulletScene::PathClear(const BodyRecord& b, float dt) {
    if (b.solids.empty()) return true;  // nothing of it can touch anything
    // What the pair filter would pair the body with, found in the query trees of the layers that
    // can hold it: the layers the body's layers collide with, and those of the parts of bodies
    // that span several layers (such a body pairs as a whole). Layers it never collides with, a
    // crowd of monsters or other bullets, cost the test nothing.
    const uint32_t walk = (b.solidCollides | m_mixedLayers) & m_queryTrees->occupied();
    if (!walk) return true;
    const btRigidBody& body = *b.body;
    const btTransform& pose = body.getWorldTransform();
    btTransform next = pose;
    next.setOrigin(pose.getOrigin() + (body.getLinearVelocity() + body.getGravity() * dt) * dt);
    btVector3 lo, hi, nextLo, nextHi;
    body.getCollisionShape()->getAabb(pose, lo, hi);
    body.getCollisionShape()->getAabb(next, nextLo, nextHi);
    lo.setMin(nextLo);
    hi.setMax(nextHi);
    const btVector3 clearance(kPathClearance, kPathClearance, kPathClearance);
    lo -= clearance;
    hi += clearance;
    struct Probe : QueryTrees::Probe {
        const BulletScene* scene = nullptr;
        int self = -1;
        uint32_t layers = 0;
        bool Found(int slot) override {
            const ColliderRecord& r = *scene->m_colliders[slot];
            if (r.body == self) return false;  // its own parts
            if (r.object) return (Layers::CollisionMask(r.layer) & layers) != 0;
            // A body flying free has no proxy to pair with.
            const BodyRecord& other = *scene->m_bodies[r.body];
            return other.body->isInWorld() && (other.solidCollides & layers) != 0;
        }
    };
    Probe probe;
    probe.scene = this;
    probe.self = body.getUserIndex();
    probe.layers = b.solidLayers;
    return !m_queryTrees->Any(walk, lo, hi, probe);
}

void BulletScene::FlyFree(float dt) {
    DampingFactor linear;
    DampingFactor angular;
    for (auto& rec : m_bodies) {
        if (!rec || rec->body->isInWorld() || rec->type != BodyType::Dynamic) continue;
        btRigidBody& body = *rec->body;
        // The world's own per-body pipeline for a body that touches nothing: damping (Bullet's
        // own, with its factors worked out once for the bodies that share a damping), the
        // gravity impulse the solver would add, then the integrated pose.
        body.setAngularVelocity(body.getAngularVelocity() * angular.Of(body.getAngularDamping(), dt));
        body.setLinearVelocity(body.getLinearVelocity() * linear.Of(body.getLinearDamping(), dt) + body.getGravity() * dt);
        btTransform next;
        PredictPose(body, dt, next);
        body.proceedToTransform(next);
    }
}

void BulletScene::FinishStep() {
    for (auto& rec : m_bodies) {
        if (!rec) continue;
        BodyRecord& b = *rec;
        Rigidbody* rb = b.ref.Get();
        if (!rb) continue;
        Transform& t = rb->transform();
        if (b.type == BodyType::Dynamic) {
            const btTransform& w = b.body->getWorldTransform();
            const Vector3 p = FromBt(w.getOrigin());
            const Quaternion q = FromBt(w.getRotation());
            t.SetPositionAndRotation(p, q);
            for (int s : b.triggers) m_colliders[s]->object->setWorldTransform(FollowerPose(*m_colliders[s]));
            rb->m_hasTargetPosition = false;
            rb->m_hasTargetRotation = false;
            // A top-level transform keeps what it was given; under a parent it is worked out again.
            if (!t.parent()) {
                b.lastPosition = p;
                b.lastRotation = q;
                continue;
            }
        } else {
            if (rb->m_hasTargetPosition) t.SetPosition(rb->m_targetPosition);
            if (rb->m_hasTargetRotation) t.SetRotation(rb->m_targetRotation.normalized());
            rb->m_hasTargetPosition = false;
            rb->m_hasTargetRotation = false;
        }
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
    }
    m_queryTrees->BodiesMoved();
}

// Queries filter by the layer objects have now, so a layer set since the last step moves the
// collider's leaf to its new tree before the query walks them.
void BulletScene::SyncQueryLayers() {
    m_layerChangesSeen = SceneObject::LayerChanges();
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        ColliderRecord* r = m_colliders[i].get();
        if (!r || !r->built) continue;
        if (const Collider* c = r->ref.Get()) m_queryTrees->ChangeLayer(static_cast<int>(i), *r, c->gameObject().layer());
    }
}

void BulletScene::SetGravity(Vector3 gravity) {
    m_gravity = gravity;
    m_world->setGravity(ToBt(gravity));
    for (auto& b : m_bodies) {
        if (!b) continue;
        Rigidbody* rb = b->ref.Get();
        bool use = rb && rb->m_useGravity && b->type == BodyType::Dynamic;
        b->body->setGravity(use ? ToBt(gravity) : btVector3(0, 0, 0));
    }
}

}  // namespace engine
