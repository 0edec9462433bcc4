#pragma once
// 4 x 4 matrices in the layout OpenGL takes (column-major: element [column * 4 + row]) and the few
// operations the render pass needs (internal to engine/render).
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

using RenderMatrix = std::array<float, 16>;
using RenderMatrix3 = std::array<float, 9>;  // column-major 3 x 3

namespace rmath {

RenderMatrix Identity();
RenderMatrix Multiply(const RenderMatrix& a, const RenderMatrix& b);  // a * b
RenderMatrix TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// Local to world of a transform, composed exactly through its parents.
RenderMatrix LocalToWorld(const Transform& t);
Vector3 TransformPoint(const RenderMatrix& m, Vector3 p);
// Inverse transpose of the upper 3 x 3 (normals); identity when it is singular.
RenderMatrix3 NormalMatrix(const RenderMatrix& m);

}  // namespace rmath
}  // namespace engine
