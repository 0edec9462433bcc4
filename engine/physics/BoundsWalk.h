#pragma once
// Internal: the walk over the leaves of a bounds tree whose bounds meet a box, shared by the
// scene queries and the free-flight path test. A child is tested before it is stacked, so the
// walk touches only the nodes on the way to the leaves it reports, and it can stop at the first
// leaf that answers.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {

// Calls visit(leaf) for every leaf under root whose bounds meet box, until visit returns false.
// Returns false when a visit stopped the walk.
template <class Visit>
bool WalkLeaves(const btDbvtNode* root, const btDbvtVolume& box, Visit& visit) {
    if (!root || !Intersect(root->volume, box)) return true;
    // A stack on the frame holds a path of any sensible tree; a deeper subtree gets a nested walk.
    constexpr int kStack = 64;
    const btDbvtNode* stack[kStack];
    int top = 0;
    stack[top++] = root;
    while (top > 0) {
        const btDbvtNode* n = stack[--top];
        if (n->isleaf()) {
            if (!visit(n)) return false;
            continue;
        }
        for (const btDbvtNode* child : n->childs) {
            if (!Intersect(child->volume, box)) continue;
            if (top < kStack) stack[top++] = child;
            else if (!WalkLeaves(child, box, visit)) return false;
        }
    }
    return true;
}

}  // namespace engine
