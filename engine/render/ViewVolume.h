#pragma once
// The space a camera's frame shows, as six planes, for leaving out what lies wholly outside it
// (internal to engine/render). The planes come from the projection times the view, so they hold
// for perspective and orthographic cameras alike.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class ViewVolume {
public:
    explicit ViewVolume(const Matrix4x4& viewProjection);

    // Whether the ball at centre with this radius lies wholly outside (it may still be reported
    // inside near a corner, where it misses the volume yet touches two planes' inner sides).
    bool Outside(Vector3 centre, float radius) const;

    // A radius that bounds a mesh of the given radius (around its own origin) under model: the
    // mesh radius times the largest stretch the upper 3 x 3 can give, bounded from above.
    static float BoundingRadius(float meshRadius, const Matrix4x4& model);

private:
    struct Plane {
        Vector3 normal;  // unit, pointing inwards
        float offset;
    };
    Plane m_planes[6];
};

}  // namespace engine
