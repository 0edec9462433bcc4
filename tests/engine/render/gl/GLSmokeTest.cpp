#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>


#include "engine/app/FrameDriver.h"
#include "engine/assets/Image.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/object/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTargetView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

void AddRect(UIDrawBatch& b, float x, float y, float w, float h, Color c) {
    UIVertex tl{{x, y}, {0, 0}, c}, tr{{x + w, y}, {1, 0}, c}, bl{{x, y + h}, {0, 1}, c}, br{{x + w, y + h}, {1, 1}, c};
    b.triangles.insert(b.triangles.end(), {tl, tr, br, br, bl, tl});
}

// A canvas of the test window's size whose left half is red.
UIDrawList RedLeftHalf() {
    UIDrawList list;
    list.screenWidth = 64;
    list.screenHeight = 48;
    AddRect(list.batches.emplace_back(), 0, 0, 32, 48, Color::red());
    return list;
}

std::shared_ptr<Image> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return Image::DecodePng(ss.str(), path);
}

Color PixelAt(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void ExpectColor(Color got, Color want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << where;
    EXPECT_NEAR(got.g, want.g, 0.02f) << where;
    EXPECT_NEAR(got.b, want.b, 0.02f) << where;
}

class GLSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        // Mesa's threaded software rasteriser has shown the previous picture for a frame in a few
        // runs; single-threaded it draws the same frame every time. Read when the driver loads.
        setenv("LP_NUM_THREADS", "0", 0);
        Window::Options wo;
        wo.width = 64;
        wo.height = 48;
        wo.hidden = true;
        window = Window::Open(wo);
        if (!window) GTEST_SKIP() << "no GL 3.3 context on this display";
        Camera::SetScreenSize(64, 48);
        ASSERT_TRUE(RenderSystem::Get().Start("gl", 64, 48));
    }
    void TearDown() override {
        RenderSystem::Get().SetCanvasSource(nullptr);
        RenderSystem::Get().Stop();
        window.reset();
        World::Get().Reset();
    }
    // Draws one frame and reads it back.
    std::shared_ptr<Image> Shoot() {
        FrameDriver::Get().Frame(1.0f / 60);
        // One name per process: ctest runs the cases of this program side by side.
        std::string path =
            (std::filesystem::temp_directory_path() / ("gl_smoke_test." + std::to_string(getpid()) + ".png")).string();
        if (!RenderSystem::Get().Screenshot(path)) return nullptr;
        std::shared_ptr<Image> img = ReadPng(path);
        std::filesystem::remove(path);
        return img;
    }
    std::unique_ptr<Window> window;
};

}  // namespace

// The GL driver and D-Bus keep allocations past exit that are not ours to free; leak checking is
// off for this program only (every other test program keeps it).
extern "C" int __lsan_is_turned_off() { return 1; }

// Draws through the OpenGL backend into a hidden window; runs only where a display exists
// (for example under xvfb-run).
TEST_F(GLSmokeTest, CanvasBatchesDrawWithScissorClipsAndScreenshotReadsTheFrame) {
    UIDrawList list = RedLeftHalf();
    UIDrawBatch& green = list.batches.emplace_back();
    AddRect(green, 0, 0, 64, 48, Color::green());
    green.clip = true;
    green.clipRect = {32, 0, 32, 24};  // top-right quarter only
    RenderSystem::Get().SetCanvasSource([&] { return &list; });
    std::shared_ptr<Image> img = Shoot();
    EXPECT_EQ(RenderSystem::Get().stats().canvasBatches, 2);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 64);
    ASSERT_EQ(img->height, 48);
    ExpectColor(PixelAt(*img, 10, 10), Color::red(), "left half");
    ExpectColor(PixelAt(*img, 50, 10), Color::green(), "top right, inside the clip");
    ExpectColor(PixelAt(*img, 50, 40), RenderSettings::clearColor, "bottom right, clipped away");
}

// A frame of the window's size is drawn straight into the window and one scaled to another size
// into the backend's own framebuffer first; either way the screenshot shows the last frame, even
// once the window's pixels are gone (here wiped after the swap).
TEST_F(GLSmokeTest, ScreenshotShowsTheLastFrameWhetherDrawnInTheWindowOrScaledIntoIt) {
    UIDrawList list = RedLeftHalf();
    RenderSystem::Get().SetCanvasSource([&] { return &list; });
    for (int output : {64, 128}) {
        SCOPED_TRACE(output == 64 ? "the window's size" : "scaled");
        RenderSystem::Get().renderer()->SetOutputSize(output, output * 3 / 4);
        FrameDriver::Get().Frame(1.0f / 60);
        window->Present();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::string path =
            (std::filesystem::temp_directory_path() / ("gl_smoke_swap." + std::to_string(getpid()) + ".png")).string();
        ASSERT_TRUE(RenderSystem::Get().Screenshot(path));
        std::shared_ptr<Image> img = ReadPng(path);
        std::filesystem::remove(path);
        ASSERT_TRUE(img);
        ExpectColor(PixelAt(*img, 10, 10), Color::red(), "left half");
        ExpectColor(PixelAt(*img, 50, 10), RenderSettings::clearColor, "right half");
    }
}

// A quad faces -z and winds clockwise seen from there. Seen from the front it is drawn and lit
// (light travelling +z hits it square on); turned away it is culled, so a wrong winding or a
// mirrored camera shows up as the wrong one of the two.
TEST_F(GLSmokeTest, FrontFacesAreDrawnLitAndBackFacesCulled) {
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });
    SceneObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -3});
    SceneObject::Create("sun")->AddComponent<Light>();  // forward is +z
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    auto* quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
    quad->SetMesh(Mesh::Primitive(PrimitiveType::Quad, {4, 4, 1}));
    quad->material()->SetColor({0.5f, 0.25f, 0, 1});
    quad->transform().SetPosition({-1, 0, 0});  // the left half of the view

    std::shared_ptr<Image> img = Shoot();
    ASSERT_TRUE(img);
    ExpectColor(PixelAt(*img, 10, 24), {0.6f, 0.3f, 0, 1}, "front: colour x (ambient + light)");
    ExpectColor(PixelAt(*img, 54, 24), RenderSettings::clearColor, "right of the quad");

    quad->transform().SetEulerAngles({0, 180, 0});
    img = Shoot();
    ASSERT_TRUE(img);
    ExpectColor(PixelAt(*img, 10, 24), RenderSettings::clearColor, "back face culled");
    RenderSettings::ambientLight = {0.42f, 0.42f, 0.46f, 1};
}

// Normals turn by the inverse transpose of the model: a stretched, turned quad is lit by the
// direction its surface really faces, and a mirrored one is still lit from the front.
TEST_F(GLSmokeTest, NormalsFollowStretchedAndMirroredModels) {
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });
    SceneObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -3});
    SceneObject::Create("sun")->AddComponent<Light>();  // forward is +z
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    struct Case {
        const char* name;
        Vector3 scale;   // of the quad's parent
        float turn;      // the quad's own turn about y, in degrees
        float lambert;   // how squarely the light meets the surface
    };
    // Turned by 45 degrees and then stretched three times along x, the surface faces
    // (-0.32, 0, -0.95); the model matrix itself would turn the normal to (-0.95, 0, -0.32).
    const Case cases[] = {
        {"square on", {1, 1, 1}, 0, 1},
        {"mirrored", {-1, 1, 1}, 0, 1},
        {"turned and stretched", {3, 1, 1}, 45, 0.9487f},
    };
    for (const Case& c : cases) {
        SceneObject* parent = SceneObject::Create("parent");
        parent->transform().SetLocalScale(c.scale);
        auto* quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
        quad->SetMesh(Mesh::Primitive(PrimitiveType::Quad, {2, 2, 1}));
        quad->material()->SetColor({0.5f, 0.25f, 0, 1});
        quad->transform().SetParent(&parent->transform(), false);
        quad->transform().SetLocalEulerAngles({0, c.turn, 0});
        std::shared_ptr<Image> img = Shoot();
        ASSERT_TRUE(img) << c.name;
        const float light = 0.2f + c.lambert;
        ExpectColor(PixelAt(*img, 32, 24), {0.5f * light, 0.25f * light, 0, 1}, c.name);
        World::Get().Destroy(parent);
    }
    RenderSettings::ambientLight = {0.42f, 0.42f, 0.46f, 1};
}

// A batch with no lit and no flashing instance goes through a plainer shader than one with a lit
// instance; an unlit quad, with or without a picture, comes out the same pixel for pixel either way.
TEST_F(GLSmokeTest, UnlitInstancesLookTheSameInPlainAndShadedBatches) {
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });
    SceneObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -3});
    SceneObject::Create("sun")->AddComponent<Light>();  // forward is +z
    auto picture = std::make_shared<Image>();
    picture->width = picture->height = 1;
    picture->rgba = {255, 128, 64, 255};
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "with a picture" : "without a picture");
        auto add = [&](const char* shader, float x) {
            auto* quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
            quad->SetMesh(Mesh::Primitive(PrimitiveType::Quad, {1, 1, 1}));
            quad->material()->SetShader(shader);
            quad->material()->SetColor({0.5f, 0.3f, 0.9f, 1});
            if (textured) quad->material()->SetMainTexture(picture);
            quad->transform().SetPosition({x, 0, 0});
            return &quad->gameObject();
        };
        SceneObject* unlit = add("unlit", -0.8f);
        std::shared_ptr<Image> plain = Shoot();
        SceneObject* lit = add("", 0.8f);  // same mesh and picture: one batch, now shaded
        std::shared_ptr<Image> shaded = Shoot();
        ASSERT_TRUE(plain && shaded);
        const Color want = textured ? Color{0.5f, 0.15f, 0.225f, 1} : Color{0.5f, 0.3f, 0.9f, 1};
        ExpectColor(PixelAt(*plain, 20, 24), want, "unlit, alone");
        const size_t at = (24 * 64 + 20) * 4;
        EXPECT_EQ(std::vector<uint8_t>(&plain->rgba[at], &plain->rgba[at + 4]),
                  std::vector<uint8_t>(&shaded->rgba[at], &shaded->rgba[at + 4]));
        EXPECT_GT(RenderSystem::Get().stats().meshDraws, 1);
        World::Get().Destroy(unlit);
        World::Get().Destroy(lit);
    }
}

// A flat-coloured sphere is drawn as a disc facing the eye: it shows (front side up, not culled)
// with the outline, within a pixel, of the same sphere drawn as a sphere (a white picture keeps it one).
TEST_F(GLSmokeTest, FlatColouredSphereDrawnAsADiscKeepsItsOutline) {
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });
    SceneObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -3});
    auto* ball = SceneObject::Create("ball")->AddComponent<MeshRenderer>();
    ball->SetMesh(Mesh::Primitive(PrimitiveType::Sphere));
    ball->material()->SetShader("unlit");
    ball->material()->SetColor({0.9f, 0.6f, 0.1f, 1});
    ball->transform().SetPosition({0.3f, 0.2f, 0});
    std::shared_ptr<Image> disc = Shoot();
    ball->material()->SetMainTexture(Image::White());
    std::shared_ptr<Image> sphere = Shoot();
    ASSERT_TRUE(disc && sphere);
    int covered = 0, differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inDisc = PixelAt(*disc, x, y).r > 0.8f, inSphere = PixelAt(*sphere, x, y).r > 0.8f;
            covered += inSphere;
            differing += inDisc != inSphere;
        }
    EXPECT_GT(covered, 100);
    // Both outlines stray from the true circle by under a pixel, so they may differ on its rim only:
    // about half the pixels along it at most.
    EXPECT_LE(differing, 2 * std::sqrt(static_cast<float>(covered))) << covered << " pixels covered";
}

// A view's camera draws its stage into a picture that the canvas shows where the widget is, the
// right way up, in the same frame; the main camera, looking straight at the stage, leaves it out.
TEST_F(GLSmokeTest, RenderTargetViewShowsItsStageInsideTheCanvasTheRightWayUp) {
    UIScreen::SetSize(64, 48);
    UISystem::Get().Reset();
    SceneObject* eye = SceneObject::Create("main");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({0, RenderTargetView::kStageHeight, -3});
    SceneObject* canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* widget = SceneObject::CreateChild("model", canvas->transform());
    RectTransform::Of(*widget).SetAnchors({0.5f, 0}, {1, 1});  // the right half of the screen
    UISystem::Get().Layout();
    auto* view = widget->AddComponent<RenderTargetView>();
    view->ambient = {1, 1, 1, 1};
    view->lightColor = Color::black();
    auto box = [&](Vector3 pos, Color c) {
        auto* r = SceneObject::CreateChild("box", *view->content())->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box, {3, 1, 1}));
        r->material()->SetColor(c);
        r->transform().SetLocalPosition(pos);
    };
    box({0, 0.6f, 3}, Color::green());  // the upper box
    box({0, -0.6f, 3}, Color::red());

    std::shared_ptr<Image> img = Shoot();
    ASSERT_TRUE(img);
    EXPECT_EQ(RenderSystem::Get().stats().targetPasses, 1);
    ExpectColor(PixelAt(*img, 48, 14), Color::green(), "upper half of the widget: the upper box");
    ExpectColor(PixelAt(*img, 48, 34), Color::red(), "lower half of the widget: the lower box");
    ExpectColor(PixelAt(*img, 16, 24), RenderSettings::clearColor, "the main camera leaves the stage out");
    UIScreen::Reset();
    UISystem::Get().Reset();
}
