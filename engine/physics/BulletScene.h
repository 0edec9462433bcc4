#pragma once
// Internal: the Bullet world behind PhysicsWorld and the records that tie Bullet objects to
// collider and body components. A body is one btRigidBody whose compound shape holds its solid
// colliders; static solids and every trigger are collision objects of their own (triggers of a
// body follow it). Records are built lazily, before a step or a query, so a collider and its body
// may be added in either order. Static objects are kept asleep so Bullet skips their bounds each
// step; whoever moves one refreshes its bounds. Bullet objects carry the record slot in their user index and the
// record kind in their second user index.
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class QueryTrees;

struct ColliderRecord {
    Ref<Collider> ref;
    uint64_t serial = 0;  // new on every registration: a re-enabled collider is a new pair partner
    bool built = false;
    bool trigger = false;
    int layer = 0;
    int body = -1;   // slot of the body it moves with, -1 when static
    int child = -1;  // index in the body's compound for a solid of a body
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static solids and triggers
    Vector3 scale;  // absolute lossy scale the shape was built with
    // Pose relative to the body for colliders of a body; world pose for static ones.
    Vector3 localPosition;
    Quaternion localRotation;
    // What the pose above was last worked out from: the pose stamps of the collider's transform
    // and of its body's, and that body. While they hold, the pose and scale read back the same.
    uint64_t poseStamp = 0;
    uint64_t bodyPoseStamp = 0;
    const Rigidbody* poseBody = nullptr;
    // Its place in the query trees while built.
    btDbvtNode* leaf = nullptr;
    int treeLayer = -1;
    int movingIndex = -1;
};

struct BodyRecord {
    Ref<Rigidbody> ref;
    BodyType type = BodyType::Dynamic;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<int> solids;    // collider slots in compound child order
    std::vector<int> triggers;  // collider slots of triggers that follow the body
    // A body with one solid collider centred on it uses that collider's shape itself, which
    // spares Bullet the compound's extra pass; otherwise the compound holds the solids.
    bool direct = false;
    bool compoundChanged = false;
    uint32_t solidLayers = 0;  // the layers of its solids
    uint32_t solidCollides = 0;  // the layers those collide with, under the current matrix
    Vector3 lastPosition;  // Transform pose after the last sync, to notice moves made by hand
    Quaternion lastRotation;
};

class BulletScene {
public:
    enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // --- Registration, from the components' enable and disable hooks ---
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Shape, trigger flag or material changed: rebuilt before the next step or query.
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // --- Step phases ---
    void PrepareStep(float dt);
    void Simulate(float dt);
    void FinishStep();
    // Builds pending records and brings the query trees' layers up to date. Inline: every query
    // starts here, and almost always finds nothing to do.
    void PrepareQuery() {
        if (!m_pending.empty() || m_compoundsChanged) BuildPending();
        if (m_layerChangesSeen != SceneObject::LayerChanges()) SyncQueryLayers();
    }
    QueryTrees& queryTrees() const { return *m_queryTrees; }
    btScalar AllowedSweepPenetration() const { return m_world->getDispatchInfo().m_allowedCcdPenetration; }

    // --- Lookups ---
    btDiscreteDynamicsWorld& world() { return *m_world; }
    btCollisionDispatcher& dispatcher() { return *m_dispatcher; }
    // Slot of the collider behind a Bullet object (childIndex picks a compound child); -1 if none.
    int ColliderAt(const btCollisionObject* object, int childIndex) const;
    const ColliderRecord* ColliderAtSlot(int slot) const;
    const BodyRecord* BodyAtSlot(int slot) const;
    // A built collider's shape where it stood at the last step (or where it was built since).
    btTransform WorldPoseOf(const ColliderRecord& record) const;
    // The record of a registered collider, or null.
    const ColliderRecord* RecordOf(const Collider& collider) const;
    // Inline: a body's velocity and pose accessors come through here several times a step.
    BodyRecord* RecordOf(const Rigidbody& body) {
        const int slot = body.m_slot;
        if (slot < 0 || slot >= static_cast<int>(m_bodies.size())) return nullptr;
        BodyRecord* b = m_bodies[slot].get();
        return b && b->ref.Id() == body.GetId() ? b : nullptr;
    }
    // Still registered under the same serial: alive, enabled and never re-enabled since.
    bool IsCurrent(int slot, uint64_t serial) const;
    BodyType KindOf(const ColliderRecord& record) const;
    Rigidbody* BodyOf(const Collider& collider) const;
    Vector3 VelocityOf(const ColliderRecord& record) const;

    Vector3 gravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity);
    size_t colliderCount() const { return m_colliderCount; }
    size_t bodyCount() const { return m_bodyCount; }
    size_t simulatedBodyCount() const;
    void Clear();

private:
    class PairFilter;
    int FindBodySlot(const Collider& collider) const;
    void Build(int slot);
    void Unbuild(int slot);
    void BuildPending();
    void RebuildCompound(BodyRecord& body);
    void Reinsert(BodyRecord& body);
    void Join(BodyRecord& body);
    // Free-flying bodies leave the world for steps whose path is clear and join it again
    // otherwise; after the world's step the ones outside move by themselves.
    void PlaceFreeFliers(float dt);
    bool PathClear(const BodyRecord& body, float dt);
    void NoteSolidLayers(BodyRecord& body);
    // The layers that collide with any of the given ones.
    static uint32_t CollidesOf(uint32_t layers);
    void FlyFree(float dt);
    void SyncBodies(float dt);
    void SyncColliders();
    // True when neither the collider's transform nor its body's (nor which body) changed since its
    // pose was last worked out; otherwise notes them for the pose about to be worked out.
    bool PoseUnchanged(ColliderRecord& record, const Collider& collider, const Rigidbody* body);
    void RefreshProxy(ColliderRecord& record);
    void SyncQueryLayers();
    // Writes the object's layers and the layers they collide with into its broadphase proxy.
    void StampLayers(btCollisionObject& object) const;
    void LayerMasks(const btCollisionObject& object, uint32_t& layers, uint32_t& collides) const;
    // lossyScale is the collider's transform's.
    void LocalPose(const ColliderRecord& record, const Collider& collider, Vector3 lossyScale, Vector3& position,
                   Quaternion& rotation) const;
    // The same for the body the record moves with (null for none).
    void LocalPose(const Rigidbody* body, const Collider& collider, Vector3 lossyScale, Vector3& position,
                   Quaternion& rotation) const;
    const Rigidbody* BodyOfRecord(const ColliderRecord& record) const;
    btTransform FollowerPose(const ColliderRecord& record) const;
    void DestroyBody(BodyRecord& body);
    template <class T>
    static int Allocate(std::vector<std::unique_ptr<T>>& records, std::vector<int>& free);

    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<DynamicsWorld> m_world;
    std::unique_ptr<PairFilter> m_filter;
    std::unique_ptr<QueryTrees> m_queryTrees;
    std::vector<std::unique_ptr<ColliderRecord>> m_colliders;  // by slot; null when free
    std::vector<std::unique_ptr<BodyRecord>> m_bodies;
    std::vector<int> m_freeColliders;
    std::vector<int> m_freeBodies;
    std::vector<int> m_pending;  // collider slots waiting to be built
    bool m_compoundsChanged = false;  // some body's compoundChanged is set
    // The layers of the solids of bodies whose solids lie on more than one layer, worked out
    // again when some body's solidLayers changed.
    uint32_t m_mixedLayers = 0;
    bool m_solidLayersChanged = false;
    size_t m_colliderCount = 0;
    size_t m_bodyCount = 0;
    uint64_t m_nextSerial = 1;
    uint32_t m_matrixVersion = 0;
    uint64_t m_layerChangesSeen = 0;  // SceneObject::LayerChanges() when the query trees last synced
    Vector3 m_gravity{0, -9.81f, 0};
};

}  // namespace engine
