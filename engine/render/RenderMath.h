#pragma once
// The few matrix operations the render pass needs beyond Matrix4x4 (internal to engine/render).
#include "engine/math/Matrix4x4.h"

namespace engine {

class Transform;

namespace rmath {

// Local to world of a transform, composed exactly through its parents (a lossy scale would skew
// children of rotated, unevenly scaled parents).
Matrix4x4 LocalToWorld(const Transform& t);
// Determinant of the upper 3 x 3: negative when the matrix mirrors.
float Determinant3(const Matrix4x4& m);

}  // namespace rmath
}  // namespace engine
