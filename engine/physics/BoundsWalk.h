#pragma once
// Internal: the walk over the leaves of a bounds tree whose bounds meet a box, shared by the
// scene queries and the free-flight path test. A child is tested before it is stacked, so the
// walk touches only the nodes on the way to the leaves it reports, and it can stop at the first
// leaf that answers.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Whether two boxes meet, edges included: Bullet's Intersect, answering alike for every input
// (a NaN bound meets nothing), in a few vector instructions where the CPU has them. Bullet's
// own build on this platform tests the six bounds one by one.
inline bool BoxesMeet(const btDbvtAabbMm& a, const btDbvtAabbMm& b) {
#if defined(__SSE2__)
    // Unaligned loads: this build of Bullet does not align its vectors. The fourth lane is
    // padding and is not looked at.
    const __m128 aLo = _mm_loadu_ps(a.Mins().m_floats);
    const __m128 aHi = _mm_loadu_ps(a.Maxs().m_floats);
    const __m128 bLo = _mm_loadu_ps(b.Mins().m_floats);
    const __m128 bHi = _mm_loadu_ps(b.Maxs().m_floats);
    const __m128 meet = _mm_and_ps(_mm_cmple_ps(aLo, bHi), _mm_cmpge_ps(aHi, bLo));
    return (_mm_movemask_ps(meet) & 7) == 7;
#else
    return Intersect(a, b);
#endif
}

// Calls visit(leaf) for every leaf under root whose bounds meet box, until visit returns false.
// Returns false when a visit stopped the walk.
template <class Visit>
bool WalkLeaves(const btDbvtNode* root, const btDbvtVolume& box, Visit& visit) {
    if (!root || !BoxesMeet(root->volume, box)) return true;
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
            if (!BoxesMeet(child->volume, box)) continue;
            if (top < kStack) stack[top++] = child;
            else if (!WalkLeaves(child, box, visit)) return false;
        }
    }
    return true;
}

}  // namespace engine
