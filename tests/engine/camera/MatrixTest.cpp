/*
 * Checks Matrix4x4 against results worked out by hand or through Quaternion: composing and
 * inverting, the two projections, and the view matrix. Together the tests pin down the conventions
 * the matrices keep, namely column-major storage, +z ahead and depth from -1 to 1.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MatrixTest, TrsMatchesRotationThenTranslationAndInverts) {
    Quaternion q = Quaternion::Euler(20, 70, -10);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
    Vector3 p{0.5f, -1, 2};
    // Scale comes first, then rotation, then translation; the scale is uneven so that another
    // order would show.
    ExpectNear(m.MultiplyPoint3x4(p), q * Vector3::Scale(p, {2, 3, 4}) + Vector3{1, 2, 3});
    // A direction is scaled and turned but not moved.
    ExpectNear(m.MultiplyVector({1, 0, 0}), q * Vector3{2, 0, 0});
    Matrix4x4 id = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1 : 0, 1e-5f);
    // Column-major storage: the translation sits in the last column.
    EXPECT_FLOAT_EQ(m.m[12], 1);
    // Row 1, column 3 is the y translation; in flat storage column 3 starts at 3 * 4 = 12.
    EXPECT_FLOAT_EQ(m(1, 3), 2);
    Matrix4x4 out = Matrix4x4::identity();
    // A matrix without an inverse makes Invert return false and leave its output as it was.
    EXPECT_FALSE(Matrix4x4::zero().Invert(out));
    EXPECT_EQ(out, Matrix4x4::identity());
}

TEST(MatrixTest, PerspectiveAndOrthographicMapNearAndFarPlanes) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 11}).z, 1, 1e-5f);
    // Half of 90 degrees has a tangent of 1, so at z = 1 the view reaches 1 up and, with aspect 2,
    // 2 to the side.
    ExpectNear(p.MultiplyPoint({2, 1, 1}), {1, 1, -1});  // the top-right corner of the near plane
    Matrix4x4 o = Matrix4x4::Orthographic(-4, 4, -2, 2, 1, 11);
    ExpectNear(o.MultiplyPoint({4, -2, 1}), {1, -1, -1});
    ExpectNear(o.MultiplyPoint({0, 0, 11}), {0, 0, 1});
}

TEST(MatrixTest, LookAtPutsTheTargetStraightAhead) {
    Vector3 eye{3, 4, -5}, target{-2, 0, 6};
    Matrix4x4 v = Matrix4x4::LookAt(eye, target, Vector3::up());
    Vector3 seen = v.MultiplyPoint3x4(target);
    ExpectNear(seen, {0, 0, Vector3::Distance(eye, target)});
    // Left-handed: with +z ahead and +y up, +x is to the right.
    Matrix4x4 ahead = Matrix4x4::LookAt({}, {0, 0, 1}, Vector3::up());
    ExpectNear(ahead.MultiplyPoint3x4({1, 0, 0}), {1, 0, 0});
    // An up along the view still gives a usable matrix.
    Matrix4x4 down = Matrix4x4::LookAt({0, 5, 0}, {0, 0, 0}, Vector3::up());
    ExpectNear(down.MultiplyPoint3x4({0, 0, 0}), {0, 0, 5});
}
