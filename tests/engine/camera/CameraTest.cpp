/*
 * Puts a camera through its projections, screen rays, choice of main camera, lens limits and
 * remembered matrices. A test gets its cameras from Make, which hangs one on a new object in the
 * shared World, and then compares what the camera answers with values worked out by hand, by the
 * reverse call or by a second camera. World and the screen size are global state, so the fixture
 * empties the one and sets the other before each test. A test may therefore resize the screen
 * without putting it back.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Camera::SetScreenSize(1280, 720);
    }
    void TearDown() override { World::Get().Reset(); }
    // The pose is set before the camera is added, so the component starts out on a placed object.
    // The caller gets a plain pointer and gives the camera up by destroying its object, or by
    // leaving that to the World's reset.
    static Camera* Make(const char* name, Vector3 position, Vector3 euler) {
        SceneObject* obj = SceneObject::Create(name);
        obj->transform().SetPosition(position);
        obj->transform().SetEulerAngles(euler);
        return obj->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Takes away from p - origin its part along the ray and measures what is left, which is right only
// for a direction of length 1. From the origin along (0, 0, 1), the point (3, 4, 10) leaves (3, 4,
// 0), a distance of 5. Points behind the origin count as on the line too, so the caller checks the
// side separately.
float DistanceToRay(const Ray& ray, Vector3 p) {
    Vector3 d = p - ray.origin;
    return (d - ray.direction * Vector3::Dot(d, ray.direction)).magnitude();
}
}  // namespace

TEST_F(CameraTest, ProjectionsRoundTrip) {
    struct Pose {
        Vector3 position, euler;
        bool orthographic;
    };
    // Unturned at the origin, pitched steeply, rolled as well, and orthographic: a mistake in the
    // order of rotations can't hide behind a zero angle.
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, false},
                          {{3, 12, -9}, {55, 20, 0}, false},
                          {{-4, 2, 7}, {10, 200, 15}, false},
                          {{1, 5, 1}, {30, -45, 0}, true}};
    // In the camera's own space with z ahead, so each z is also the depth expected back in the
    // viewport point.
    const Vector3 points[] = {{0, 0, 10}, {4, -1, 6}, {-3, 2.5f, 40}};
    for (const Pose& pose : poses) {
        Camera* cam = Make("cam", pose.position, pose.euler);
        cam->SetOrthographic(pose.orthographic);
        for (Vector3 local : points) {
            SCOPED_TRACE(testing::Message() << pose.euler.y << " " << local.z);
            Vector3 world = cam->transform().TransformPoint(local);
            Vector3 vp = cam->WorldToViewportPoint(world);
            // The viewport's z is the distance ahead in world units, not a depth squeezed into 0
            // to 1; ViewportToWorldPoint needs it to get back to the same point.
            EXPECT_NEAR(vp.z, local.z, 1e-3f);
            ExpectNear(cam->ViewportToWorldPoint(vp), world, 2e-3f);
            Ray ray = cam->ViewportPointToRay(vp);
            EXPECT_LT(DistanceToRay(ray, world), 2e-3f);
            // DistanceToRay accepts a ray pointing the wrong way, so this makes sure the point
            // lies in front of the origin.
            EXPECT_GT(Vector3::Dot(world - ray.origin, ray.direction), 0);
            Vector3 sp = cam->WorldToScreenPoint(world);
            // Viewport x runs from 0 to 1 across the 1280 pixels set up by the fixture, so 0.75 is
            // pixel 960. Screen y is covered by the round trip below.
            EXPECT_NEAR(sp.x, vp.x * 1280, 1e-2f);
            ExpectNear(cam->ScreenToWorldPoint(sp), world, 2e-3f);
            EXPECT_LT(DistanceToRay(cam->ScreenPointToRay(sp), world), 2e-3f);
            // The matrices agree with the projection.
            Vector3 ndc = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(world);
            // Normalized device coordinates run from -1 to 1 and the viewport from 0 to 1, so 0.5
            // becomes 0.75.
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f);
        }
        Destroy(&cam->gameObject());
    }
}

TEST_F(CameraTest, AheadIsTheCentreAndRightIsRight) {
    Camera* cam = Make("cam", {2, 10, -5}, {40, 30, 0});
    Transform& t = cam->transform();
    Vector3 ahead = cam->WorldToViewportPoint(t.position() + t.forward() * 8);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 8, 1e-4f);
    // Stepping sideways must leave y at the centre even though the camera is both pitched and
    // turned.
    Vector3 right = cam->WorldToViewportPoint(t.position() + t.forward() * 8 + t.right() * 2);
    EXPECT_GT(right.x, 0.5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-5f);
    Vector3 up = cam->WorldToViewportPoint(t.position() + t.forward() * 8 + t.up() * 2);
    EXPECT_GT(up.y, 0.5f);
    // At the default 60 degrees a point half the view height up sits at the top edge.
    float half = 8 * std::tan(30 * Mathf::Deg2Rad);
    // Half of 60 degrees is 30, and 8 * tan(30) is about 4.62 units up, which has to land on y =
    // 1.
    EXPECT_NEAR(cam->WorldToViewportPoint(t.position() + t.forward() * 8 + t.up() * half).y, 1, 1e-4f);
    // A wider screen shows more to the sides.
    Camera::SetScreenSize(720, 1280);
    // The field of view is vertical, so only the width follows the screen. At depth 8 half the
    // view is about 8.2 units wide at 1280 x 720 and 2.6 at 720 x 1280, which moves the same point
    // from x of about 0.62 to 0.88.
    EXPECT_GT(cam->WorldToViewportPoint(t.position() + t.forward() * 8 + t.right() * 2).x, right.x);
}

TEST_F(CameraTest, ScreenRayMeetsTheGround) {
    // A camera above the ground looking down at 45 degrees sees the centre of the screen on the
    // ground 10 units ahead.
    Camera* cam = Make("cam", {0, 10, 0}, {45, 0, 0});
    Plane ground(Vector3::up(), Vector3{0, 0, 0});
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(cam->ViewportPointToRay({0.5f, 0.5f, 0}), enter));
    // Checked through GetPoint instead of a fixed distance, so it doesn't matter where along its
    // line the ray starts.
    ExpectNear(cam->ViewportPointToRay({0.5f, 0.5f, 0}).GetPoint(enter), {0, 0, 10}, 1e-3f);
    // Looking up, the ground is behind the ray; parallel rays never meet it.
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {0, 1, 1}), enter));
    // A miss still writes enter: negative when the plane lies behind the origin, 0 when the ray
    // runs parallel to it.
    EXPECT_LT(enter, 0);
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 0);
    // The distance is measured along the normal, here 7 - 2 = 5; x and z play no part.
    EXPECT_FLOAT_EQ(Plane(Vector3::up(), Vector3{0, 2, 0}).GetDistanceToPoint({5, 7, 1}), 5);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make("a", {}, {});
    Camera* b = Make("b", {}, {});
    // With no tagged camera the first one made is the fallback.
    EXPECT_EQ(Camera::main(), a);
    b->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    // A disabled camera is passed over even with the tag, and is no fallback either: once a is
    // gone, b remains and the answer is null. The destroyed camera stops counting at once, with no
    // frame run in between.
    EXPECT_EQ(Camera::main(), a);
    Destroy(&a->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, BadLensSettingsAreRefused) {
    Camera* cam = Make("cam", {}, {});
    LogCapture log;
    // The near plane must be above 0 and the far plane beyond it. A refused pair changes neither
    // value: after (0, 100) the far plane is still 1000. Each refusal logs one line, hence the
    // count of 3.
    cam->SetClipPlanes(0, 100);
    cam->SetClipPlanes(5, 1);
    cam->SetOrthographicSize(-1);
    EXPECT_EQ(log.Count("camera:"), 3);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 1000);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
    // The screen size is clamped, not refused: 0 and -5 both become 1, which keeps the aspect
    // ratio from dividing by zero.
    Camera::SetScreenSize(0, -5);
    EXPECT_EQ(Camera::pixelWidth(), 1);
    EXPECT_FLOAT_EQ(Camera::aspect(), 1);
}

// The matrices a camera remembers follow every change of what they are built from: after each
// step they are exactly those of a camera set up anew in the same way.
TEST_F(CameraTest, RememberedMatricesFollowEveryChange) {
    struct Setup {
        Vector3 position{0, 5, -8}, euler{30, 0, 0};
        bool orthographic = false;
        float size = 5, fov = 60, zNear = 0.3f, zFar = 1000;
        int screenWidth = 1280, screenHeight = 720, targetWidth = 0, targetHeight = 0;
    };
    // Sets every value, changed or not, so both cameras receive the same calls and differ only in
    // what they remembered before.
    auto apply = [](Camera& cam, const Setup& s) {
        cam.transform().SetPosition(s.position);
        cam.transform().SetEulerAngles(s.euler);
        cam.SetOrthographic(s.orthographic);
        cam.SetOrthographicSize(s.size);
        cam.SetFieldOfView(s.fov);
        cam.SetClipPlanes(s.zNear, s.zFar);
        cam.SetTargetSize(s.targetWidth, s.targetHeight);
        Camera::SetScreenSize(s.screenWidth, s.screenHeight);
    };
    // Steps add up, as each one edits the same Setup. Their order matters: the lens angle changes
    // while the camera is still in perspective, and the size only after it turns orthographic,
    // because each counts in its own projection alone.
    const std::pair<const char*, void (*)(Setup&)> steps[] = {
        {"moved", [](Setup& s) { s.position.x += 1; }},
        {"turned", [](Setup& s) { s.euler.y += 10; }},
        {"wider lens", [](Setup& s) { s.fov = 75; }},
        {"nearer far plane", [](Setup& s) { s.zFar = 50; }},
        {"screen resized", [](Setup& s) { s.screenWidth = 720; }},
        {"own target", [](Setup& s) { s.targetWidth = 256, s.targetHeight = 128; }},
        {"orthographic", [](Setup& s) { s.orthographic = true; }},
        {"bigger size", [](Setup& s) { s.size = 9; }},
    };
    Setup setup;
    Camera* cam = Make("cam", {}, {});
    apply(*cam, setup);
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        (void)cam->worldToCameraMatrix();
        (void)cam->projectionMatrix();
        // Both matrices were just asked for, so the camera now holds ones built from the old
        // values. Without those calls there would be nothing stale to catch.
        change(setup);
        apply(*cam, setup);
        Camera* fresh = Make("fresh", {}, {});
        apply(*fresh, setup);
        Matrix4x4 view = cam->worldToCameraMatrix(), freshView = fresh->worldToCameraMatrix();
        Matrix4x4 lens = cam->projectionMatrix(), freshLens = fresh->projectionMatrix();
        for (int i = 0; i < 16; ++i) {
            // Exact equality is fair here, since both cameras compute from identical inputs; a
            // tolerance could let a slightly outdated matrix through.
            EXPECT_EQ(view.m[i], freshView.m[i]) << i;
            EXPECT_EQ(lens.m[i], freshLens.m[i]) << i;
        }
        Destroy(&fresh->gameObject());
    }
}
