/*
 * Checks the way from named input values to commands, the command state itself, the time scale and
 * a few vector helpers. The input system stores values per group and name, and CommandUpdate turns
 * them into open and close states with a direction in the command system. PlayerCommand is also
 * tested directly, including values outside its enumerations. The time scale tests write to the
 * engine's global clock settings and so reset them at the end.
 */
#include "core/CommandSystem.h"
#include "core/GameInputSystem.h"
#include "core/IInput.h"
#include "core/TimeScaleSystem.h"
#include "core/WMathf.h"
#include "core/WVector3.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

// Group used by nearly all command tests; Monster appears just once, to show that the groups are
// kept apart.
constexpr auto P = EntityGroupType::Player;

TEST(CommandsTest, PressAndReleaseInOneFrameSetsBothStates) {
    CommandSystem commands;
    GameInputSystem input(commands);
    input.SetValue(P, "Skill_1", 1);
    // The suffix up marks a release. The plain value opens the command and the up value closes it,
    // and neither erases the other within one update.
    input.SetValue(P, "Skill_1up", 1);
    input.CommandUpdate();
    EXPECT_TRUE(commands.HasCommand(P, CommandType::Skill_1, CommandState::Open));
    EXPECT_TRUE(commands.HasCommand(P, CommandType::Skill_1, CommandState::Close));
}

TEST(CommandsTest, ThresholdIsStrictlyAboveOneTenth) {
    CommandSystem commands;
    GameInputSystem input(commands);
    // Exactly the threshold, so Move stays closed, while 0.11 opens Shoot. Movex is well above it,
    // but a direction alone doesn't open its command.
    input.SetValue(P, "Move", 0.1f);
    input.SetValue(P, "Shoot", 0.11f);
    input.SetValue(P, "Movex", 0.5f);
    input.CommandUpdate();
    EXPECT_FALSE(commands.HasCommand(P, CommandType::Move, CommandState::Open));
    EXPECT_TRUE(commands.HasCommand(P, CommandType::Shoot, CommandState::Open));
    EXPECT_FALSE(commands.HasCommand(EntityGroupType::Monster, CommandType::Shoot, CommandState::Open));
}

TEST(CommandsTest, ValuesAreReadBackByTheirNamesAndDirectionsReachTheirCommand) {
    CommandSystem commands;
    GameInputSystem input(commands);
    // Mixes command names, names with a known suffix and names that belong to no command, such as
    // Aim, Moveyy and the empty one. All are stored and read back, but the unknown ones must not
    // leak into a command.
    const std::pair<const char*, float> values[] = {
        {"Shoot", 1}, {"Shootx", 0.25f}, {"Shooty", -0.5f}, {"Skill_2up", 1}, {"Skill_2y", 2}, {"Aim", 3}, {"Moveyy", 4}, {"", 5},
    };
    for (const auto& [name, value] : values) input.SetValue(P, name, value);
    for (const auto& [name, value] : values) EXPECT_EQ(input.GetValue(P, name), value) << name;
    // Names never set read as 0, even when close relatives such as Shoot or Moveyy have a value.
    EXPECT_EQ(input.GetValue(P, "Shootup"), 0);  // never set
    EXPECT_EQ(input.GetValue(P, "Movey"), 0);
    input.CommandUpdate();
    EXPECT_TRUE(commands.HasCommand(P, CommandType::Shoot, CommandState::Open));
    // The x and y values become the command's direction: Shootx 0.25 and Shooty -0.5 give (0.25,
    // -0.5).
    EXPECT_EQ(commands.GetCommandDirValue(P, CommandType::Shoot), (engine::Vector2{0.25f, -0.5f}));
    EXPECT_TRUE(commands.HasCommand(P, CommandType::Skill_2, CommandState::Close));
    EXPECT_FALSE(commands.HasCommand(P, CommandType::Move, CommandState::Open)) << "other names command nothing";
}

TEST(CommandsTest, PartsSetByCommandAreTheirNamedValues) {
    CommandSystem commands;
    GameInputSystem input(commands);
    using Part = InputValue::Part;
    // Must list the suffixes in the order of InputValue::Part, because the second loop counts
    // along with the first.
    const char* parts[] = {"", "up", "x", "y"};
    float v = 1;
    // Every place gets its own number, 4 * c + p + 1, so two names sharing a place would show up
    // as a wrong value when read back.
    for (int c = 0; c < kCommandTypeCount; ++c)
        for (int p = 0; p < InputValue::kPartCount; ++p)
            input.SetValue(P, static_cast<CommandType>(c), static_cast<Part>(p), v++);
    v = 1;
    for (int c = 0; c < kCommandTypeCount; ++c)
        for (const char* part : parts)
            EXPECT_EQ(input.GetValue(P, CommandName(static_cast<CommandType>(c)) + part), v++) << c << part;
    // A command outside the enumeration has no places of its own: kept by name, nothing else moves.
    input.SetValue(P, static_cast<CommandType>(kCommandTypeCount), Part::X, 9);
    // Such a command contributes no name, so only the part's suffix is left as the key.
    EXPECT_EQ(input.GetValue(P, "x"), 9);
    // Skill_2 is command 3 and y is part 3, so its number from the first loop is 4 * 3 + 3 + 1 =
    // 16. The write just before must not have changed it.
    EXPECT_EQ(input.GetValue(P, "Skill_2y"), 16);
}

TEST(CommandsTest, SecondOpenAfterCloseLeavesOnlyOpen) {
    PlayerCommand c;
    c.SetCommand(CommandType::Move, CommandState::Close, {});
    c.SetCommand(CommandType::Move, CommandState::Open, {1, 0});
    // The direction isn't accumulated: the later open replaces (1, 0) with (0, 1).
    c.SetCommand(CommandType::Move, CommandState::Open, {0, 1});
    EXPECT_TRUE(c.HasCommand(CommandType::Move, CommandState::Open));
    EXPECT_FALSE(c.HasCommand(CommandType::Move, CommandState::Close));
    EXPECT_EQ(c.GetCommandDirValue(CommandType::Move), (engine::Vector2{0, 1}));
    c.CommandClear();
    EXPECT_EQ(c.GetCommandDirValue(CommandType::Move), (engine::Vector2{0, 0}));
}

TEST(CommandsTest, OutOfRangeValuesFromRecordsAreLoggedAndIgnored) {
    PlayerCommand c;
    c.SetCommand(CommandType::Skill_2, CommandState::Open, {});
    // One valid command is set first, so a stray write that sets or clears a bit would change this
    // value.
    const int setBits = c.StateBits();
    struct Case {
        int type, state;
    };
    // The first three cases have a bad command, the last two a bad state. A command of 16 is just
    // past the last one that fits, and 40 or -1 would be an invalid shift count for a 32-bit
    // value.
    for (Case k : {Case{16, 0}, Case{40, 1}, Case{-1, 0}, Case{1, 2}, Case{0, -1}}) {
        SCOPED_TRACE(std::to_string(k.type) + "/" + std::to_string(k.state));
        engine::LogCapture log;
        const auto tp = static_cast<CommandType>(k.type);
        const auto st = static_cast<CommandState>(k.state);
        c.SetCommand(tp, st, {1, 1});
        EXPECT_FALSE(c.HasCommand(tp, st));
        EXPECT_EQ(c.StateBits(), setBits);
        EXPECT_EQ(log.Count("command ignored"), 1);  // once per value, not per ask
    }
    c.SetCommand(static_cast<CommandType>(15), CommandState::Close, {});  // the highest bit still fits
    EXPECT_TRUE(c.HasCommand(static_cast<CommandType>(15), CommandState::Close));
}

// Counts the calls a source receives from the input system. The system is given only its address,
// so the object must exist for as long as it is used there.
struct FakeSource : IInput {
    int updates = 0, lates = 0, resets = 0;
    void InputUpdate() override { ++updates; }
    void InputLateUpdate() override { ++lates; }
    void ResetPressState() override { ++resets; }
};

TEST(CommandsTest, SourcesRemovedDuringAWalkAreDroppedAndClearResetsPresses) {
    CommandSystem commands;
    GameInputSystem input(commands);
    FakeSource a, b;
    input.AddInput(&a);
    input.AddInput(&b);
    // Removed before the update, so a gets no call at all, while b gets one update and one reset.
    input.RemoveInput(&a);
    input.CommandUpdate();
    input.ClearInputVallue();
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(b.resets, 1);
    EXPECT_EQ(input.Inputs().size(), 1u);
}

TEST(TimeScaleTest, SourcesCombineByMinimumTimesBase) {
    TimeScaleSystem ts;
    EXPECT_FLOAT_EQ(ts.GetTimeScale(), 1.0f);
    ts.AddTimeScale(0.15f, 0.5f, 0.2f);
    ts.FrameUpdate(0.1f);
    EXPECT_NEAR(ts.GetTimeScale(), 0.185f, 1e-6);
    // The smaller of the two sources wins: min(0.185, 0.1) * 1 = 0.1. Multiplying them would give
    // 0.0185.
    ts.AddTimeScale(0.1f, 0.1f, 1.0f);
    EXPECT_NEAR(ts.GetTimeScale(), 0.1f, 1e-6);
    // The base multiplies the combined result, so 0 freezes time whatever the sources say.
    ts.SetBaseTimeScale(0);
    EXPECT_EQ(ts.GetTimeScale(), 0.0f);
    ts.FrameUpdate(1.0f);  // ramps age in real time, frozen or not
    ts.SetBaseTimeScale(1);
    EXPECT_FLOAT_EQ(ts.GetTimeScale(), 1.0f);
    // FrameUpdate writes the scale to engine::Time, which is shared by the whole process, so it is
    // put back for the tests that follow.
    engine::Time::Reset();
}

TEST(TimeScaleTest, OneStepFactorLastsOneStepAndIsDroppedAfterAFrameWithoutSteps) {
    TimeScaleSystem ts;
    ts.StepUpdate(1.0f / 30);
    // A factor of 0 stops the very steps that would use it up. Without the drop after a frame with
    // no steps, time would stay frozen for good.
    ts.AddOnesScale(0);
    ts.FrameUpdate(1.0f / 60);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the next frame runs no step...
    ts.FrameUpdate(1.0f / 60);                    // ...so its update drops the factor
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ts.StepUpdate(1.0f / 30);
    ts.AddOnesScale(0.5f);
    ts.StepUpdate(1.0f / 30);  // added in the first of two steps: gone
    ts.FrameUpdate(1.0f / 60);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Time::Reset();
}

TEST(VectorsTest, LaunchSpeedAndIntEquality) {
    // Distance over time less half of gravity times time: 10 / 2 + 9.8 * 2 / 2 = 14.8.
    EXPECT_NEAR(WMathf::GetV0BySTG(10, 2, -9.8f), 14.8f, 1e-5);
    // A time of zero gives 0 instead of dividing by it.
    EXPECT_EQ(WMathf::GetV0BySTG(10, 0, -9.8f), 0.0f);
    EXPECT_TRUE(ToWVector3Int({1, 2, 3}) == ToWVector3Int({1, 2, 3}));
    EXPECT_TRUE(ToWVector3Int({1, 2, 3}) != ToWVector3Int({1, 2, 4}));
    EXPECT_EQ(ToVector3(ToWVector3({1.5f, 0, -2})), (engine::Vector3{1.5f, 0, -2}));
}

}  // namespace
}  // namespace game::test
