#include "engine/physics/QueryTrees.h"

#include <bit>

#include <LinearMath/btAabbUtil2.h>

#include "engine/object/Transform.h"
#include "engine/physics/BoundsWalk.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// A tree that took in more than a quarter of its leaves since it was last built is built again
// before it is walked: leaves inserted one by one make a deeper tree than one built from all.
// Small trees are shallow either way.
constexpr int kRebuildShare = 4;
constexpr int kRebuildLeaves = 16;
// Bullet's rebuild splits groups larger than this and pairs up the rest greedily, which costs
// the cube of the group's size: small groups keep a rebuild of a few hundred leaves cheap.
constexpr int kRebuildBottomUp = 8;

// Room left around a moving collider's bounds, so it refits only every few steps.
constexpr btScalar kMovingMargin = 0.1f;

struct LeafVisitor : btDbvt::ICollide {
    QueryTrees::Visitor* visitor = nullptr;
    void Process(const btDbvtNode* leaf) override { visitor->Visit(leaf->dataAsInt); }
};

// A leaf carries its collider slot in the node's data word.
btDbvtNode* InsertSlot(btDbvt& tree, const btDbvtVolume& bounds, int slot) {
    btDbvtNode* leaf = tree.insert(bounds, nullptr);
    leaf->dataAsInt = slot;
    return leaf;
}

// A segment set up for the slab test exactly as Bullet's tree ray walk sets it up, so that a
// node passes here when it passes there.
struct Segment {
    btVector3 from;
    btVector3 inverse;
    unsigned int signs[3];
    btScalar length;
    Segment(const btVector3& a, const btVector3& b) : from(a) {
        btVector3 dir = b - a;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            inverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            signs[i] = inverse[i] < 0.0;
        }
        length = dir.dot(b - a);
    }
    bool Crosses(const btDbvtVolume& v) const {
        const btVector3 bounds[2] = {v.Mins(), v.Maxs()};
        btScalar tmin = 1.f;
        return btRayAabb2(from, inverse, signs, bounds, tmin, 0.f, length);
    }
    // Where the segment's line enters the box grown by the slack; minus infinity when that
    // cannot be told (nothing is left out on its account then).
    btScalar Entry(const btDbvtVolume& v) const {
        const btVector3 grow(QueryTrees::kNearSlack, QueryTrees::kNearSlack, QueryTrees::kNearSlack);
        const btVector3 bounds[2] = {v.Mins() - grow, v.Maxs() + grow};
        btScalar tmin = 1.f;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, -BT_LARGE_FLOAT, BT_LARGE_FLOAT)) return -BT_LARGE_FLOAT;
        return tmin;
    }
};

// The walk of one tree for NearRay, from a node the segment crosses. Until something is hit it
// is Bullet's own walk; after that each node is first asked whether it begins beyond the reach.
void WalkNear(const btDbvtNode* root, const Segment& seg, QueryTrees::NearVisitor& visitor, btScalar& reach) {
    // A stack on the frame holds a path of any sensible tree; a deeper subtree gets a nested walk.
    constexpr int kStack = 64;
    const btDbvtNode* stack[kStack];
    int top = 0;
    stack[top++] = root;
    while (top > 0) {
        const btDbvtNode* node = stack[--top];
        if (reach < BT_LARGE_FLOAT && seg.Entry(node->volume) > reach) continue;
        if (node->isleaf()) {
            reach = visitor.Visit(node->dataAsInt);
            continue;
        }
        for (const btDbvtNode* child : node->childs) {
            if (!seg.Crosses(child->volume)) continue;
            if (top < kStack) stack[top++] = child;
            else WalkNear(child, seg, visitor, reach);
        }
    }
}

btVector3 StartPoint(const ColliderRecord& r) {
    const Collider* c = r.ref.Get();
    return c ? ToBt(c->transform().position()) : btVector3(0, 0, 0);
}

}  // namespace

btDbvtVolume QueryTrees::BoundsOf(const ColliderRecord& r) const {
    btVector3 min;
    btVector3 max;
    r.shape->getAabb(m_scene.WorldPoseOf(r), min, max);
    return btDbvtVolume::FromMM(min, max);
}

void QueryTrees::Insert(int slot, ColliderRecord& r, int layer) {
    if (r.leaf || layer < 0 || layer >= Layers::kCount) return;
    Layer& l = m_layers[layer];
    r.treeLayer = layer;
    ++l.inserted;
    m_occupied |= Layers::MaskOf(layer);
    if (r.body < 0) {
        r.leaf = InsertSlot(l.tree, BoundsOf(r), slot);
        return;
    }
    // The body's compound may not list this collider yet, so it starts as a point where it
    // stands and gets its bounds at the refresh. (Leaves that all start at one point would make
    // the tree a chain, and every insert a walk down it.)
    const btVector3 origin = r.object ? r.object->getWorldTransform().getOrigin() : StartPoint(r);
    r.leaf = InsertSlot(l.tree, btDbvtVolume::FromMM(origin, origin), slot);
    r.movingIndex = static_cast<int>(l.moving.size());
    l.moving.push_back(slot);
    l.stale = true;
    m_moving |= Layers::MaskOf(layer);
}

void QueryTrees::Remove(ColliderRecord& r) {
    if (!r.leaf) return;
    Layer& l = m_layers[r.treeLayer];
    l.tree.remove(r.leaf);
    r.leaf = nullptr;
    if (!l.tree.m_root) m_occupied &= ~Layers::MaskOf(r.treeLayer);
    if (r.movingIndex >= 0) {
        // Swap-erase: the last moving slot takes this one's place.
        const int last = l.moving.back();
        l.moving[r.movingIndex] = last;
        if (ColliderRecord* moved = const_cast<ColliderRecord*>(m_scene.ColliderAtSlot(last))) moved->movingIndex = r.movingIndex;
        l.moving.pop_back();
        if (l.moving.empty()) m_moving &= ~Layers::MaskOf(r.treeLayer);
        r.movingIndex = -1;
    }
    r.treeLayer = -1;
}

void QueryTrees::ChangeLayer(int slot, ColliderRecord& r, int layer) {
    if (r.treeLayer == layer) return;
    Remove(r);
    Insert(slot, r, layer);
}

void QueryTrees::Refit(ColliderRecord& r) {
    if (!r.leaf) return;
    btDbvtVolume bounds = BoundsOf(r);
    m_layers[r.treeLayer].tree.update(r.leaf, bounds);
}

void QueryTrees::BodiesMoved() {
    for (uint32_t bits = m_moving; bits != 0; bits &= bits - 1) m_layers[std::countr_zero(bits)].stale = true;
}

void QueryTrees::Refresh(Layer& l) {
    l.stale = false;
    for (int slot : l.moving) {
        const ColliderRecord& r = *m_scene.ColliderAtSlot(slot);
        btDbvtVolume bounds = BoundsOf(r);
        l.tree.update(r.leaf, bounds, kMovingMargin);
    }
}

void QueryTrees::Rebuild(Layer& l) {
    l.inserted = 0;
    if (l.tree.m_leaves >= kRebuildLeaves) l.tree.optimizeTopDown(kRebuildBottomUp);
}

template <class Walk>
void QueryTrees::ForLayers(uint32_t layerMask, Walk walk) {
    for (uint32_t bits = layerMask & m_occupied; bits != 0; bits &= bits - 1) {
        Layer& l = m_layers[std::countr_zero(bits)];
        if (l.stale) Refresh(l);
        if (l.inserted * kRebuildShare > l.tree.m_leaves) Rebuild(l);
        walk(l.tree);
    }
}

void QueryTrees::Collide(uint32_t layerMask, const btVector3& min, const btVector3& max, Visitor& visitor) {
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    auto visit = [&visitor](const btDbvtNode* leaf) {
        visitor.Visit(leaf->dataAsInt);
        return true;
    };
    ForLayers(layerMask, [&](const btDbvt& tree) { WalkLeaves(tree.m_root, box, visit); });
}

bool QueryTrees::Any(uint32_t layerMask, const btVector3& min, const btVector3& max, Probe& probe) {
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    auto clear = [&probe](const btDbvtNode* leaf) { return !probe.Found(leaf->dataAsInt); };
    bool found = false;
    ForLayers(layerMask, [&](const btDbvt& tree) { found = found || !WalkLeaves(tree.m_root, box, clear); });
    return found;
}

void QueryTrees::Ray(uint32_t layerMask, const btVector3& from, const btVector3& to, Visitor& visitor) {
    LeafVisitor leaves;
    leaves.visitor = &visitor;
    ForLayers(layerMask, [&](const btDbvt& tree) { btDbvt::rayTest(tree.m_root, from, to, leaves); });
}

void QueryTrees::NearRay(uint32_t layerMask, const btVector3& from, const btVector3& to, NearVisitor& visitor) {
    const Segment seg(from, to);
    btScalar reach = BT_LARGE_FLOAT;
    ForLayers(layerMask, [&](const btDbvt& tree) {
        if (tree.m_root && seg.Crosses(tree.m_root->volume)) WalkNear(tree.m_root, seg, visitor, reach);
    });
}

void QueryTrees::Clear() {
    for (Layer& l : m_layers) {
        l.tree.clear();
        l.moving.clear();
        l.stale = false;
        l.inserted = 0;
    }
    m_occupied = 0;
    m_moving = 0;
}

}  // namespace engine
