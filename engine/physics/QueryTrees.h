#pragma once
// Internal: the bounds trees scene queries walk, one per layer, kept apart from Bullet's
// broadphase. A query walks only the trees of the layers in its mask, so objects it would filter
// out anyway cost it nothing (a thousand bullets on their own layer do not slow a search for
// monsters), and the bounds of colliders that move with a body are brought up to date per layer,
// only when a query asks for that layer after the bodies moved.
//
// A built collider record is in exactly one tree: the one of its object's layer as it was when the
// queries last synced layers. Static colliders keep exact bounds; colliders of a body are refit
// from where their body stood at the last step, with a margin so small moves cost nothing.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Layers.h"

namespace engine {

class BulletScene;
struct ColliderRecord;

class QueryTrees {
public:
    // Called with the collider slot of every candidate.
    struct Visitor {
        virtual ~Visitor() = default;
        virtual void Visit(int slot) = 0;
    };

    explicit QueryTrees(const BulletScene& scene) : m_scene(scene) {}
    QueryTrees(const QueryTrees&) = delete;
    QueryTrees& operator=(const QueryTrees&) = delete;

    // A record that was just built joins the tree of the given layer.
    void Insert(int slot, ColliderRecord& record, int layer);
    // Before a record is unbuilt or freed.
    void Remove(ColliderRecord& record);
    // The record now lives on another layer.
    void ChangeLayer(int slot, ColliderRecord& record, int layer);
    // A static collider was moved by hand.
    void Refit(ColliderRecord& record);
    // Bodies moved or changed shape: colliders of bodies are refit before the next query.
    void BodiesMoved();

    // Asked about candidates until it answers true.
    struct Probe {
        virtual ~Probe() = default;
        virtual bool Found(int slot) = 0;
    };

    // Every collider of the masked layers whose bounds meet the box.
    void Collide(uint32_t layerMask, const btVector3& min, const btVector3& max, Visitor& visitor);
    // Whether the probe finds one of the colliders of the masked layers whose bounds meet the box.
    bool Any(uint32_t layerMask, const btVector3& min, const btVector3& max, Probe& probe);
    // The layers that hold a collider.
    uint32_t occupied() const { return m_occupied; }
    // Every collider of the masked layers whose bounds the segment crosses.
    void Ray(uint32_t layerMask, const btVector3& from, const btVector3& to, Visitor& visitor);

    // Told about candidates of a search for the nearest hit along a segment; answers how far
    // along it (from its start) a hit can still matter.
    struct NearVisitor {
        virtual ~NearVisitor() = default;
        virtual btScalar Visit(int slot) = 0;
    };
    // Some of the colliders Ray would report: those whose bounds, grown by kNearSlack, the
    // segment enters beyond the reach the visitor last gave are left out (a hit on a collider
    // lies in or within Bullet's tolerance of its bounds).
    void NearRay(uint32_t layerMask, const btVector3& from, const btVector3& to, NearVisitor& visitor);
    static constexpr btScalar kNearSlack = 0.1f;

    void Clear();

private:
    struct Layer {
        btDbvt tree;
        std::vector<int> moving;  // slots of colliders that move with a body
        bool stale = false;
        int inserted = 0;  // leaves inserted since the tree was last rebuilt
    };
    template <class Walk>
    void ForLayers(uint32_t layerMask, Walk walk);
    void Refresh(Layer& layer);
    void Rebuild(Layer& layer);
    btDbvtVolume BoundsOf(const ColliderRecord& record) const;

    const BulletScene& m_scene;
    std::array<Layer, Layers::kCount> m_layers;
    uint32_t m_occupied = 0;  // layers whose tree holds a leaf
    uint32_t m_moving = 0;    // layers with colliders that move with a body
};

}  // namespace engine
