#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTargetView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

class RenderTargetViewTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        World::Get().Reset();
        UISystem::Get().Reset();
        UIScreen::Reset();
        Time::Reset();
    }

    // A widget of size at the centre of a canvas without a scaler, carrying a view.
    RenderTargetView& MakeView(Vector2 size) {
        SceneObject* canvas = SceneObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* obj = SceneObject::CreateChild("model", canvas->transform());
        RectTransform& rt = RectTransform::Of(*obj);
        rt.SetSizeDelta(size);
        widget = &rt;
        UISystem::Get().Layout();
        return *obj->AddComponent<RenderTargetView>();
    }

    static MeshRenderer& Box(Transform& parent, const char* name) {
        auto* r = SceneObject::CreateChild(name, parent)->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(PrimitiveType::Box, {1, 1, 1}));
        return *r;
    }

    RectTransform* widget = nullptr;
};

}  // namespace

// The view's camera draws only its stage, the main camera everything else, and the widget shows
// the picture the view's frame is drawn into.
TEST_F(RenderTargetViewTest, StageGoesOnlyIntoTheViewsOwnFrame) {
    auto* main = SceneObject::Create("main")->AddComponent<Camera>();
    Box(SceneObject::Create("world")->transform(), "in the world");
    RenderTargetView& view = MakeView({200, 300});
    Box(*view.content(), "on the stage").transform().SetLocalPosition({0, 0, 3});

    EXPECT_EQ(Camera::main(), main) << "a camera with a target is never the main one";
    RenderFrame frame = RenderSystem::Get().Collect();
    ASSERT_EQ(frame.meshes.size(), 1u);
    ASSERT_EQ(frame.targets.size(), 1u);
    const RenderFrame& target = frame.targets[0];
    EXPECT_TRUE(target.hasCamera);
    EXPECT_EQ(target.meshes.size(), 1u);
    EXPECT_EQ(target.target, view.texture()->image());
    EXPECT_EQ(view.gameObject().GetComponent<RawImage>()->textureImage(), view.texture()->image());
    EXPECT_EQ(RenderTargetView::ViewOf(*view.content()), &view);

    // A hidden widget's stage sleeps and nobody draws it.
    view.gameObject().SetActive(false);
    frame = RenderSystem::Get().Collect();
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_TRUE(frame.targets.empty());
    EXPECT_FALSE(view.stage()->activeSelf());
    view.gameObject().SetActive(true);

    // Without a main camera the world is not drawn, the stage still is.
    World::Get().Destroy(&main->gameObject());
    frame = RenderSystem::Get().Collect();
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_TRUE(frame.meshes.empty());
    ASSERT_EQ(frame.targets.size(), 1u);
    EXPECT_EQ(frame.targets[0].meshes.size(), 1u);
}

// The picture follows the widget's size on screen, and the camera's aspect follows the picture.
TEST_F(RenderTargetViewTest, PictureFollowsTheWidgetsSizeOnScreen) {
    RenderTargetView& view = MakeView({200, 300});
    EXPECT_EQ(view.texture()->width(), 200);
    EXPECT_EQ(view.texture()->height(), 300);
    EXPECT_FLOAT_EQ(view.camera()->viewAspect(), 200.0f / 300.0f);

    widget->SetSizeDelta({400, 100});
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(view.texture()->width(), 400);
    EXPECT_EQ(view.texture()->height(), 100);
    EXPECT_FLOAT_EQ(view.camera()->viewAspect(), 4.0f);

    // Collapsed to nothing it keeps the last picture rather than a zero-sized one.
    widget->SetSizeDelta({0, 0});
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_EQ(view.texture()->width(), 400);
}

// Destroying the widget takes its stage, the subtree on it and its picture along.
TEST_F(RenderTargetViewTest, DestroyingTheWidgetFreesStageSubtreeAndPicture) {
    RenderTargetView& view = MakeView({64, 64});
    Ref<MeshRenderer> model(&Box(*view.content(), "hero"));
    Ref<SceneObject> stage(view.stage());
    std::weak_ptr<const Image> picture = view.texture()->image();

    World::Get().Destroy(&view.gameObject());
    EXPECT_FALSE(stage);
    EXPECT_FALSE(model);
    FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(RenderSystem::Get().Collect().targets.empty());
}
