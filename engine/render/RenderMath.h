#pragma once
// The few matrix operations the render pass needs beyond Matrix4x4 (internal to engine/render).
#include <array>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Transform;

using NormalMatrix3 = std::array<float, 9>;  // column-major 3 x 3

namespace rmath {

// Local to world of a transform, composed exactly through its parents (a lossy scale would skew
// children of rotated, unevenly scaled parents).
Matrix4x4 LocalToWorld(const Transform& t);
// Inverse transpose of the upper 3 x 3 (for normals); identity when it is singular.
NormalMatrix3 NormalMatrix(const Matrix4x4& m);
// Determinant of the upper 3 x 3: negative when the matrix mirrors.
float Determinant3(const Matrix4x4& m);

}  // namespace rmath
}  // namespace engine
