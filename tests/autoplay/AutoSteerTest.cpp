#include "autoplay/AutoSteer.h"

#include <gtest/gtest.h>

#include <vector>

#include "autoplay/MoveKeys.h"
#include "autoplay/StuckGuard.h"

namespace game {
namespace {

using V2 = engine::Vector2;
using V3 = engine::Vector3;

AutoSteer::Situation At(V3 hero) {
    AutoSteer::Situation s;
    s.hero = hero;
    s.aimRange = 8;
    s.seconds = 1;  // past the side step of the first cycle: standing time
    return s;
}

void ExpectDir(V2 got, V2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(AutoSteer, ChoosesByWhatItSees) {
    struct Case {
        const char* what;
        AutoSteer::Situation s;
        V2 want;
    };
    AutoSteer::Situation end = At({0, 0, 0});
    end.endPoint = V3{0, 0, 5};
    end.monsters = {{{3, 0, 0}}};  // a cleared map's stragglers never hold the hero back
    AutoSteer::Situation far = At({0, 0, 0});
    far.monsters = {{{10, 0, 0}}};
    AutoSteer::Situation near = At({0, 0, 0});
    near.monsters = {{{0, 0, 2}}};
    AutoSteer::Situation onTop = At({0, 0, 0});
    onTop.monsters = {{{0, 0, 0}}};  // a leap that landed where the hero stands
    AutoSteer::Situation inReach = At({0, 0, 0});
    inReach.monsters = {{{5, 0, 0}}};
    AutoSteer::Situation hidden = At({0, 0, 0});
    hidden.monsters = {{{0, 0, 5}, false, true}, {{5, 0, 0}, true, false}};
    AutoSteer::Situation behindWall = At({0, 0, 0});
    behindWall.monsters = {{{3, 0, 0}, false, true}};  // too near if it were seen, but a wall stands between
    AutoSteer::Situation loot = At({0, 0, 0});
    loot.loot = {{0, 0, -4}};
    AutoSteer::Situation shot = At({0, 0, 0});
    shot.monsters = {{{5, 0, 0}}};
    shot.hazards = {{-1, 0, 0}};
    AutoSteer::Situation crowd = At({0, 0, 0});
    crowd.monsters = {{{0, 0, 20}, false}, {{5, 0, 0}, true, true}, {{-20, 0, 0}, false}};
    const Case cases[] = {
        {"walks to the end point of a cleared map", end, {0, 1}},
        {"closes in on a monster out of reach", far, {1, 0}},
        {"backs off from a monster at arm's length", near, {0, -1}},
        {"walks off a monster that landed on its spot", onTop, {0, -1}},
        {"stands to shoot a monster in reach", inReach, {0, 0}},
        {"walks to the monster its gun aims at while scenery hides it", hidden, {0, 1}},
        {"walks round to a monster behind scenery rather than backing off from it", behindWall, {1, 0}},
        {"picks up loot when no monster is left", loot, {0, -1}},
        {"steps out of the way of a shot close by", shot, {1, 0}},
        {"stands when there is nothing to do", At({0, 0, 0}), {0, 0}},
        {"stands to shoot the monster its gun aims at among others far off", crowd, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDir(AutoSteer::Choose(c.s), c.want);
        // The same choice when sight lines are drawn on demand, each at most once.
        std::vector<int> asked(c.s.monsters.size());
        AutoSteer::Situation drawn = c.s;
        drawn.sight = [&](V3 p) {
            for (size_t i = 0; i < c.s.monsters.size(); ++i)
                if (c.s.monsters[i].position == p) {
                    ++asked[i];
                    return c.s.monsters[i].inSight;
                }
            ADD_FAILURE() << "asked about a point no monster stands on";
            return true;
        };
        for (AutoSteer::Monster& m : drawn.monsters) m.inSight = !m.inSight;  // ignored once sight is given
        ExpectDir(AutoSteer::Choose(drawn), c.want);
        for (int n : asked) EXPECT_LE(n, 1);
    }
}

TEST(AutoSteer, DrawsOnlyTheSightLinesTheChoiceNeeds) {
    struct Case {
        const char* what;
        std::vector<AutoSteer::Monster> monsters;
        V2 want;
        std::vector<V3> asked;  // the sight lines drawn, in order
    };
    const Case cases[] = {
        // Monsters far off, beyond backing off, are not looked at.
        {"backs off from one too near, seen, while the gun aims at one in reach",
         {{{0, 0, 20}}, {{5, 0, 0}, true, true}, {{-20, 0, 0}}, {{0, 0, -3}}},
         {0, 1},
         {{0, 0, -3}}},
        {"stands to shoot the one the gun aims at in reach", {{{0, 0, 20}}, {{5, 0, 0}, true, true}}, {0, 0}, {{5, 0, 0}}},
        // Out of reach the hero closes in whether or not scenery is in the way.
        {"closes in on the one the gun aims at out of reach", {{{0, 0, 20}}, {{10, 0, 0}, true, true}}, {1, 0}, {}},
        // Without an aim, the nearest in sight is looked for, one line to each nearer than the last.
        {"closes in on the nearest in sight out of reach", {{{0, 0, 20}}, {{10, 0, 0}}}, {1, 0}, {{0, 0, 20}, {10, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoSteer::Situation s = At({0, 0, 0});
        s.monsters = c.monsters;
        std::vector<V3> asked;
        s.sight = [&](V3 p) {
            asked.push_back(p);
            return true;
        };
        ExpectDir(AutoSteer::Choose(s), c.want);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(AutoSteer, StepsAsideNowAndThenEachWayInTurn) {
    AutoSteer::Situation s = At({0, 0, 0});
    s.monsters = {{{5, 0, 0}}};
    s.seconds = 0.1f;
    const V2 first = AutoSteer::Choose(s);
    s.seconds = AutoSteer::kCycleSeconds + 0.1f;
    const V2 second = AutoSteer::Choose(s);
    EXPECT_NEAR(std::abs(first.y), 1, 1e-3f);  // across the line to the monster
    EXPECT_NEAR(first.y, -second.y, 1e-3f);
}

TEST(AutoSteer, GoalsFollowTheRouteAndOtherMovesTurnFromBlockedGround) {
    AutoSteer::Situation s = At({0, 0, 0});
    s.loot = {{0, 0, 6}};
    // The route leads round by the right; a wall ahead must not turn a routed walk away.
    auto route = [](V3, V3) { return V3{3, 0, 3}; };
    auto noWayAhead = [](V3, V3 to) { return to.z <= 0.1f; };
    const V2 routed = AutoSteer::Choose(s, noWayAhead, route);
    ExpectDir(routed, {0.7071f, 0.7071f});

    AutoSteer::Situation near = At({0, 0, 0});
    near.monsters = {{{0, 0, -2}}};  // backing off means forward, which is blocked
    const V2 turned = AutoSteer::Choose(near, noWayAhead);
    EXPECT_LE(turned.y, 0.1f);
    EXPECT_NEAR(std::abs(turned.x), 1, 1e-3f);  // the nearest free turn, a quarter round

    auto nowhere = [](V3, V3) { return false; };
    ExpectDir(AutoSteer::Choose(near, nowhere), {0, 0});
}

TEST(StuckGuard, StepsAsideWhenAWalkGoesNowhereOneWayThenTheOtherThenBack) {
    StuckGuard guard;
    const V2 up{0, 1};
    // Walking that moves, and standing still on purpose, are left alone.
    for (int f = 0; f < 3 * StuckGuard::kStuckFrames; ++f) ExpectDir(guard.Direction({0, 0, 0.1f * f}, up), up);
    for (int f = 0; f < 3 * StuckGuard::kStuckFrames; ++f) ExpectDir(guard.Direction({0, 0, 0}, {}), {});
    // Pressed into a corner, the body jitters but gets nowhere.
    auto blocked = [&] {
        V2 got = up;
        for (int f = 0; f < StuckGuard::kStuckFrames; ++f) got = guard.Direction({0, 0, f % 2 ? 0.05f : 0.0f}, up);
        return got;
    };
    const V2 first = blocked();
    EXPECT_NEAR(std::abs(first.x), 1, 1e-3f);
    for (int f = 0; f < StuckGuard::kDetourFrames; ++f) ExpectDir(guard.Direction({0, 0, 0}, up), first);
    const V2 second = blocked();
    ExpectDir(second, {-first.x, 0});
    for (int f = 0; f < StuckGuard::kDetourFrames; ++f) guard.Direction({0, 0, 0}, up);
    ExpectDir(blocked(), {0, -1});  // then back the way it came
}

TEST(MoveKeys, RoundsToTheEightDirectionsSeenFromTheCamera) {
    EXPECT_EQ(MoveKeys::For({0, 1}, 0), (MoveKeys{true, false, false, false}));
    EXPECT_EQ(MoveKeys::For({-1, -1}, 0), (MoveKeys{false, true, true, false}));
    EXPECT_EQ(MoveKeys::For({1, 0.1f}, 0), (MoveKeys{false, false, false, true}));
    EXPECT_EQ(MoveKeys::For({0, 0}, 0), MoveKeys{});
    // A camera turned a quarter round: world +x is straight up the screen.
    EXPECT_EQ(MoveKeys::For({1, 0}, 90), (MoveKeys{true, false, false, false}));
}

}  // namespace
}  // namespace game
