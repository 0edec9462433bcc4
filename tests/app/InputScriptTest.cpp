/*
 * Checks input scripts from text to effect: parsing, frame timing, waiting, and the keyboard and
 * pointer changes they cause. The fixture sends pointer events into the real EventSystem, so a
 * scripted click has to pass hit testing before a button records it. Tests call RunFrame with
 * chosen frame numbers, so no real time passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/ui/UITestFixture.h"
#include "app/InputScript.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/window/Keyboard.h"
#include "engine/window/PointerInput.h"

namespace game::test {
namespace {

using engine::Key;
using engine::Keyboard;

class InputScriptTest : public engine::uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        // Keyboard state is static, so it is cleared before and after each test to keep a held key
        // from reaching the next one.
        Keyboard::Reset();
        // Stands in for the application's routing, so pointer events made by a script reach the
        // buttons under test.
        engine::PointerInput::SetSink([](const engine::PointerEvent& e) {
            engine::EventSystem& events = engine::EventSystem::Get();
            if (e.kind == engine::PointerEvent::Down) events.PointerDown(e.position, e.pointerId);
            if (e.kind == engine::PointerEvent::Up) events.PointerUp(e.position, e.pointerId);
            if (e.kind == engine::PointerEvent::Move) events.PointerMove(e.position, e.pointerId);
        });
    }
    void TearDown() override {
        engine::PointerInput::SetSink(nullptr);
        Keyboard::Reset();
        UITest::TearDown();
    }
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 pos) {
        engine::RectTransform& rt = MakeRect(name, parent, {100, 60}, pos);
        Add<engine::UIImage>(rt);
        engine::Button& b = Add<engine::Button>(rt);
        // Buttons may share a name, so the x position identifies which of them was clicked.
        b.onClick().AddListener([this, pos] { clicks.push_back(pos.x); });
        return b;
    }
    static InputScript Parse(const std::string& text) {
        std::string error;
        std::optional<InputScript> s = InputScript::Parse(text, error);
        EXPECT_TRUE(s) << error;
        // EXPECT_TRUE does not end the test, so a failed parse returns an empty script instead of
        // reading an empty optional.
        return s ? *s : InputScript{};
    }
    std::vector<float> clicks;  // x of each button clicked
};

TEST_F(InputScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
    const char* bad[] = {
        "frame x key down w", "frame -1 key down w", "frame 3 key down q", "frame 3 key press w",
        "frame 3 click",      "frame 3 pointer down 1", "frame 3 pointer down 1 y", "key down w",
        "frame 3 jump",       "await scene",         "await button ok",           "await scene a b",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(std::string("# first\n\n") + line, error)) << line;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.script", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(InputScriptTest, KeysChangeOnTheirFramesInWrittenOrder) {
    // The frame 5 release is written before the frame 2 press, yet it must wait for its own frame.
    InputScript s = Parse("frame 5 key up d\nframe 2 key down d\nframe 2 key down up\nframe 5 key down a\n");
    s.RunFrame(1);
    EXPECT_FALSE(Keyboard::GetKey(Key::D));
    s.RunFrame(2);
    EXPECT_TRUE(Keyboard::GetKey(Key::D) && Keyboard::GetKey(Key::Up));
    s.RunFrame(7);  // a frame that was skipped still sends its steps
    EXPECT_FALSE(Keyboard::GetKey(Key::D));
    EXPECT_TRUE(Keyboard::GetKey(Key::A));
    EXPECT_TRUE(s.Done());

    InputScript quit = Parse("frame 3 quit\n");
    quit.RunFrame(2);
    EXPECT_FALSE(engine::Platform::QuitRequested());
    quit.RunFrame(3);
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The quit request is static too and must not carry over into a later test.
    engine::Platform::Reset();
}

TEST_F(InputScriptTest, ClickPressesTheFrontActiveButtonOfThatName) {
    engine::Canvas& back = MakeCanvas("back", 0);
    engine::Canvas& front = MakeCanvas("front", 1);
    // Three buttons share the name: x -200 on the back canvas, x 200 on the front one, and an
    // inactive one at x 0 that must not be chosen.
    MakeButton("ok", back.transform(), {-200, 0});
    MakeButton("ok", front.transform(), {200, 0});
    MakeButton("ok", front.transform(), {0, 300}).gameObject().SetActive(false);
    InputScript s = Parse("frame 0 click ok\nframe 1 click missing\n");
    engine::LogCapture log;
    s.RunFrame(0);
    EXPECT_EQ(clicks, (std::vector<float>{200}));
    s.RunFrame(1);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(log.Contains("no active target named missing"));

    // A button covered by another is not reachable, as for a person's tap.
    clicks.clear();
    // The cover has the front button's position but measures 400 by 400 against 100 by 60, so the
    // click falls to the button on the back canvas.
    MakeRect("cover", front.transform(), {400, 400}, {200, 0}).gameObject().AddComponent<engine::UIImage>();
    Parse("frame 0 click ok\n").RunFrame(0);
    EXPECT_EQ(clicks, (std::vector<float>{-200}));
}

TEST_F(InputScriptTest, StepsAfterAnAwaitCountFromTheFrameItWasMet) {
    engine::Canvas& canvas = MakeCanvas();
    InputScript s = Parse("frame 0 key down w\nawait target ok\nframe 2 click ok\nawait scene nowhere\nframe 0 key up w\n");
    engine::LogCapture log;
    // The awaited button does not exist yet, so ten frames pass with only the first step done and
    // W still held.
    for (long frame = 0; frame < 10; ++frame) s.RunFrame(frame);
    EXPECT_TRUE(Keyboard::GetKey(Key::W));
    EXPECT_TRUE(log.Contains("waiting for ok"));
    MakeButton("ok", canvas.transform(), {0, 0});
    // The await is met on frame 10, so "frame 2" now means frame 12: nothing on 11, the click on
    // 12.
    s.RunFrame(10);  // met here: the click is due two frames later
    s.RunFrame(11);
    EXPECT_TRUE(clicks.empty());
    s.RunFrame(12);
    EXPECT_EQ(clicks.size(), 1u);
    // A scene that never comes holds the rest back.
    for (long frame = 13; frame < 20; ++frame) s.RunFrame(frame);
    // The release is marked frame 0, but it stands behind the unmet await, so W stays down.
    EXPECT_TRUE(Keyboard::GetKey(Key::W));
    EXPECT_FALSE(s.Done());
}

TEST_F(InputScriptTest, PointerStepsDragThroughTheEventSystem) {
    engine::Canvas& canvas = MakeCanvas();
    MakeButton("ok", canvas.transform(), {0, 0});
    // Press and move share frame 0 and run in one call. The click comes only with the release on
    // frame 1, and the 5-unit move in between does not cancel it.
    InputScript s = Parse("frame 0 pointer down 375 667\nframe 0 pointer move 380 667\nframe 1 pointer up 375 667\n");
    s.RunFrame(0);
    EXPECT_TRUE(clicks.empty());
    s.RunFrame(1);
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace game::test
