#pragma once
// Internal: the two solid kinds colliders and query probes come in, spheres and boxes, posed in
// the world, with an exact touch test between any two of them. Overlap queries use it instead of
// Bullet's contact pipeline, which builds a collision algorithm for every candidate pair. Touching
// counts as overlapping; Bullet's collision margin is not modelled, so boxes keep sharp corners.
#include <btBulletCollisionCommon.h>

namespace engine {

class Solid {
public:
    // A box or sphere shape at a pose; any other shape gives an empty solid that touches nothing.
    static Solid Of(const btCollisionShape& shape, const btTransform& pose);
    // The same as a sphere shape of that radius there, without building the shape.
    static Solid Sphere(const btVector3& center, btScalar radius) {
        Solid s;
        s.m_kind = Kind::Sphere;
        s.m_pose.setOrigin(center);
        s.m_radius = radius;
        return s;
    }

    bool empty() const { return m_kind == Kind::None; }
    // World bounds, for the broadphase walk.
    void Bounds(btVector3& min, btVector3& max) const;
    // True when the two share a point; point is then set to the point of target nearest to this
    // solid's centre (that centre itself when it lies inside target).
    bool Touches(const Solid& target, btVector3& point) const;

private:
    enum class Kind { None, Sphere, Box };
    btVector3 center() const { return m_pose.getOrigin(); }
    btVector3 ClosestOnBox(const btVector3& p) const;
    btVector3 ClosestOnSphere(const btVector3& p) const;
    bool BoxesTouch(const Solid& other) const;

    Kind m_kind = Kind::None;
    btTransform m_pose = btTransform::getIdentity();
    btVector3 m_half{0, 0, 0};  // boxes
    btScalar m_radius = 0;      // spheres
};

}  // namespace engine
