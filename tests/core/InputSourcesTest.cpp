/*
 * Checks how held keys become the player's Move value, direction and command. The fixture puts a
 * KeyBoard component on a scene object, and the tests set keys in the engine's global keyboard
 * state. ReadInput then builds the commands without clearing them, so they can be inspected before
 * the frame update ends the frame.
 */
#include "core/KeyBoard.h"
#include "engine/window/Keyboard.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

class KeyBoardTest : public CoreFixture {
protected:
    // The keyboard state is global, so it is cleared on both sides of a test; a key left down
    // would steer the next one.
    void SetUp() override {
        CoreFixture::SetUp();
        engine::Keyboard::Reset();
        keys = engine::SceneObject::Create("hud")->AddComponent<KeyBoard>();
    }
    void TearDown() override {
        engine::Keyboard::Reset();
        CoreFixture::TearDown();
    }
    float Value(const std::string& name) { return Root().GetGameInputSystem().GetValue(EntityGroupType::Player, name); }
    bool Has(CommandState s) { return Root().GetCommandSystem().HasCommand(EntityGroupType::Player, CommandType::Move, s); }
    // Reads input and builds commands the way a frame does, without clearing them yet.
    void ReadInput() { Root().GetGameInputSystem().CommandUpdate(); }
    KeyBoard* keys = nullptr;
};

TEST_F(KeyBoardTest, DirectionsFromHeldKeys) {
    struct Case {
        std::vector<engine::Key> held;
        float x, y;
    };
    // One over the square root of two: a diagonal is scaled to length 1, so it isn't faster than a
    // straight move.
    const float d = 0.70710677f;
    for (const Case& k : {Case{{engine::Key::Up, engine::Key::Right}, d, d}, Case{{engine::Key::Up, engine::Key::Down}, 0, 0},
                          Case{{engine::Key::A}, -1, 0}, Case{{engine::Key::Left, engine::Key::Right, engine::Key::Down}, 0, -1}}) {
        engine::Keyboard::Reset();
        for (engine::Key key : k.held) engine::Keyboard::SetKey(key, true);
        ReadInput();
        // Holds for opposite keys too: Up with Down cancels to (0, 0), yet Move stays 1 because
        // keys are held.
        EXPECT_EQ(Value("Move"), 1);
        EXPECT_NEAR(Value("Movex"), k.x, 1e-5);
        EXPECT_NEAR(Value("Movey"), k.y, 1e-5);
    }
}

TEST_F(KeyBoardTest, ReleaseIsReportedForOneFrame) {
    engine::Keyboard::SetKey(engine::Key::Up, true);
    Frame();
    engine::Keyboard::SetKey(engine::Key::Up, false);
    ReadInput();
    EXPECT_TRUE(Has(CommandState::Open));  // the value stays 1 through the release frame
    EXPECT_TRUE(Has(CommandState::Close));
    // Ends the frame: the release mark and the held value both fall back to 0, so the next read
    // finds no release.
    Root().FrameUpdate();
    EXPECT_EQ(Value("Move"), 0);
    EXPECT_EQ(Value("Moveup"), 0);
    ReadInput();
    EXPECT_FALSE(Has(CommandState::Close));
}

}  // namespace
}  // namespace game::test
