/*
 * Turns Bullet box and sphere shapes into posed solids and decides by geometry whether two of them
 * share a point. Of stores the kind, the pose and the one size that kind uses, and Bounds gives
 * the axis-aligned world box around the result. Touches chooses its test by the pair of kinds:
 * with a sphere involved it measures to a nearest point, while two boxes go through BoxesTouch.
 * The point it reports is found on the target, from this solid's centre.
 */
#include "engine/physics/Solid.h"

#include <algorithm>
#include <cmath>

namespace engine {

Solid Solid::Of(const btCollisionShape& shape, const btTransform& pose) {
    Solid s;
    s.m_pose = pose;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            s.m_kind = Kind::Box;
            // Bullet stores a box's half extents with the margin taken off; this getter adds it
            // back, so m_half is the full half size.
            s.m_half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            s.m_kind = Kind::Sphere;
            s.m_radius = static_cast<const btSphereShape&>(shape).getRadius();
            break;
        default: break;
    }
    return s;
}

void Solid::Bounds(btVector3& min, btVector3& max) const {
    btVector3 extent(m_radius, m_radius, m_radius);
    if (m_kind == Kind::Box) {
        // Summing absolute axis components gives the farthest corner along each world axis. Half
        // sizes (1, 2, 3) turned 90 degrees about z give (2, 1, 3).
        const btMatrix3x3 abs = m_pose.getBasis().absolute();
        extent = btVector3(abs[0].dot(m_half), abs[1].dot(m_half), abs[2].dot(m_half));
    }
    min = center() - extent;
    max = center() + extent;
}

btVector3 Solid::ClosestOnBox(const btVector3& p) const {
    btVector3 local = m_pose.invXform(p);
    // In the box's own frame the nearest point is a clamp per axis, and a point already inside
    // comes back unchanged.
    for (int i = 0; i < 3; ++i) local[i] = std::clamp(local[i], -m_half[i], m_half[i]);
    return m_pose(local);
}

btVector3 Solid::ClosestOnSphere(const btVector3& p) const {
    const btVector3 d = p - center();
    const btScalar length2 = d.length2();
    // Returning here also keeps the division below from meeting a zero length when p is the
    // centre.
    if (length2 <= m_radius * m_radius) return p;
    return center() + d * (m_radius / std::sqrt(length2));
}

bool Solid::Touches(const Solid& target, btVector3& point) const {
    if (m_kind == Kind::None || target.m_kind == Kind::None) return false;
    if (m_kind == Kind::Sphere) {
        // The target's point nearest the centre lies within the radius exactly when they touch.
        point = target.m_kind == Kind::Box ? target.ClosestOnBox(center()) : target.ClosestOnSphere(center());
        // point has been written even when this is false, so it means something only after a true
        // result.
        return (point - center()).length2() <= m_radius * m_radius;
    }
    if (target.m_kind == Kind::Sphere) {
        // Two different nearest points are needed: the box's point nearest the sphere decides
        // contact, the sphere's point nearest this box is reported.
        const btVector3 nearest = ClosestOnBox(target.center());
        if ((nearest - target.center()).length2() > target.m_radius * target.m_radius) return false;
        point = target.ClosestOnSphere(center());
        return true;
    }
    if (!BoxesTouch(target)) return false;
    point = target.ClosestOnBox(center());
    return true;
}

// Separating axis test of two oriented boxes: the three face normals of each and the nine cross
// products of their edges. The small bias keeps near-parallel edges from giving a zero axis a say.
bool Solid::BoxesTouch(const Solid& b) const {
    constexpr btScalar kBias = 1e-6f;
    const btMatrix3x3& A = m_pose.getBasis();
    const btMatrix3x3& B = b.m_pose.getBasis();
    btScalar R[3][3];
    btScalar AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cosine between this box's axis i and b's axis j, which lets every test below run in
            // this box's frame.
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            AbsR[i][j] = std::fabs(R[i][j]) + kBias;
        }
    const btVector3 d = b.center() - center();
    const btScalar t[3] = {d.dot(A.getColumn(0)), d.dot(A.getColumn(1)), d.dot(A.getColumn(2))};
    const btVector3& ea = m_half;
    const btVector3& eb = b.m_half;
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        // A gap shows when the centre distance exceeds both reaches: cubes of half size 0.5 set
        // 1.2 apart are separate, while at 1.0 they touch.
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const btScalar rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            // The edge cross product is not normalised; both sides of the comparison scale with
            // its length, so the answer is the same.
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace engine
