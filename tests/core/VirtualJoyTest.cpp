/*
 * Drives an on-screen joystick with simulated pointer presses, moves and releases, and checks
 * where its board and knob go and what it hands to the player's input values. Each test builds a
 * joystick with Make, converts canvas points to pointer positions with Screen, sends them through
 * the event system and reads the results back through Value. The UI system, event system and
 * screen are shared by the whole process, so they are reset before a test builds its canvas.
 */
#include "core/VirtualJoy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

// A 400 x 400 joystick area at the centre of an unscaled canvas, a 200-wide board and a 40-high
// knob (radius 80).
class VirtualJoyTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        engine::UISystem::Get().Reset();
        engine::EventSystem::Get().Reset();
        engine::UIScreen::Reset();
    }
    void TearDown() override {
        engine::EventSystem::Get().Reset();
        engine::UISystem::Get().Reset();
        CoreFixture::TearDown();
    }
    // Both anchors sit on the parent's centre, so the size delta is the full width and height and
    // does not depend on the parent's size.
    static engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
        engine::SceneObject* obj = engine::SceneObject::CreateChild(name, parent);
        engine::RectTransform& rt = engine::RectTransform::Of(*obj);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta(size);
        obj->AddComponent<engine::UIImage>();
        return rt;
    }
    VirtualJoy& Make(JoyType type, JoyShowType show) {
        engine::SceneObject* canvas = engine::SceneObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform& area = Rect("area", canvas->transform(), {400, 400});
        engine::RectTransform& board = Rect("board", area.transform(), {200, 200});
        engine::RectTransform& knob = Rect("knob", board.transform(), {40, 40});
        area.gameObject().SetActive(false);  // settings go in before the joystick wakes
        auto* joy = area.gameObject().AddComponent<VirtualJoy>();
        joy->joyType = type;
        joy->joyShowType = show;
        joy->joyboard = &board;
        joy->joy = &knob;
        area.gameObject().SetActive(true);
        // No frame is run while the joystick is built, so the layout is done by hand to give the
        // rectangles their sizes before the first press.
        engine::UISystem::Get().Layout();
        return *joy;
    }
    // Screen point of a canvas point (origin at the screen centre, y up).
    static engine::Vector2 Screen(float x, float y) {
        // Pointer positions count y downwards, so y is subtracted: the canvas point (10, 10) lies
        // 10 right of the centre and 10 nearer the top.
        return {engine::UIScreen::width() * 0.5f + x, engine::UIScreen::height() * 0.5f - y};
    }
    float Value(const std::string& name) { return Root().GetGameInputSystem().GetValue(EntityGroupType::Player, name); }
};

TEST_F(VirtualJoyTest, SwipeBoardFollowsTheFingerToTheAreaEdge) {
    VirtualJoy& joy = Make(JoyType::Swipe, JoyShowType::AllShow);
    // 80 is half the board less half the knob: 200 / 2 - 40 / 2.
    EXPECT_FLOAT_EQ(joy.Round(), 80);
    auto& events = engine::EventSystem::Get();
    events.PointerDown(Screen(0, 0));
    events.PointerMove(Screen(50, 0));
    // 50 is still within the knob's radius of 80, while 500 is far outside the area, whose right
    // edge lies at 200, so both limits are reached.
    events.PointerMove(Screen(500, 0));
    EXPECT_NEAR(joy.Center().x, 100, 1e-3);  // the board stops at its rectangle (400 - 200) / 2
    EXPECT_NEAR(joy.Dir().magnitude(), 80, 1e-3);  // the knob stays at the rim
    EXPECT_NEAR(Value("Movex"), 1, 1e-4);
    EXPECT_EQ(Value("Move"), 1);
    events.PointerUp(Screen(500, 0));
    EXPECT_EQ(Value("Moveup"), 1);
    EXPECT_NEAR(Value("Movex"), 1, 1e-4);  // the direction lasts through the release frame
    EXPECT_EQ(joy.Center(), (engine::Vector2{0, 0}));
}

TEST_F(VirtualJoyTest, TouchShowIsVisibleOnlyWhilePressed) {
    VirtualJoy& joy = Make(JoyType::Absolute, JoyShowType::TouchShow);
    EXPECT_FALSE(joy.Visible());
    engine::EventSystem::Get().PointerDown(Screen(10, 10));
    EXPECT_TRUE(joy.Visible());
    engine::EventSystem::Get().PointerUp(Screen(10, 10));
    EXPECT_FALSE(joy.Visible());
    // The direction outlasts the release, as the swipe test shows, so the late update is run by
    // hand before the values are expected at 0.
    joy.InputLateUpdate();
    EXPECT_EQ(Value("Move"), 0);
    EXPECT_EQ(Value("Movex"), 0);
}

}  // namespace
}  // namespace game::test
