#include <gtest/gtest.h>

#include "ui/meta/kit/CountDownText.h"
#include "ui/meta/kit/SnapPager.h"

namespace game::test {
namespace {

SnapPager FivePages(int settled, int target) {
    SnapPager p;
    p.PageCount = 5;
    p.m_currectPage = settled;
    p.m_topage = target;
    p.settings.speedmax = 100;
    p.settings.limspeed = 1;  // a window of a quarter of the range with five pages
    p.settings.scrollspeed = {2, 0.1f};
    p.settings.scrollcurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    return p;
}

TEST(SnapPager, DragEndPicksThePageBySpeedOrNearest) {
    struct Case {
        int pages, settled;
        float speed, value;
        int expected;
    } cases[] = {
        {5, 2, -150, 0.5f, 3},    // fast swipe to the left goes to the next page
        {5, 2, 150, 0.5f, 1},     // and to the right to the previous one
        {5, 4, -150, 1.0f, 4},    // never beyond the last page
        {5, 0, 150, 0.0f, 0},     // nor before the first
        {5, 2, -100, 0.74f, 3},   // at speedmax exactly the nearest page counts
        {5, 2, 0, 0.125f, 0},     // a half goes to the even page
        {5, 2, 0, 0.375f, 2},
        {5, 2, 0, 1.3f, 4},       // an overshoot clamps
        {1, 0, -500, 0.7f, 0},    // one page: always page 0
    };
    for (const Case& c : cases) {
        SnapPager p = FivePages(c.settled, c.settled);
        p.PageCount = c.pages;
        EXPECT_EQ(p.GetToPageBySpeedAndValue(c.speed, c.value), c.expected) << c.speed << " at " << c.value;
    }
}

TEST(SnapPager, GlideRunsFullSpeedOutsideTheWindowAndByTheCurveInside) {
    struct Case {
        float from, seconds, expected;
    } cases[] = {
        {0.0f, 0.05f, 0.1f},      // far: 2 units/s
        {0.9f, 0.1f, 0.94f},      // inside (0.1 of a 0.25 window): curve 0.2 x 2 = 0.4/s, above the floor
        {0.99f, 0.1f, 1.0f},      // the floor speed 0.1/s reaches the target, never past it
        {1.0f, 0.1f, 1.0f},       // on target: stays
    };
    for (const Case& c : cases) {
        SnapPager p = FivePages(2, 4);
        EXPECT_NEAR(p.Glide(c.from, c.seconds), c.expected, 1e-5f) << "from " << c.from;
    }
    SnapPager p = FivePages(2, 0);
    EXPECT_NEAR(p.Glide(0.5f, 0.05f), 0.4f, 1e-5f);  // moves down towards page 0 too
}

TEST(SnapPager, SnapToleranceDecidesWhetherANearValueCountsAsThere) {
    SnapPager lobby = FivePages(2, 2);
    lobby.settings.snapTolerance = 0.00001;
    lobby.settings.scrollspeed = {0, 0};  // no movement: only the tolerance can close the gap
    EXPECT_FLOAT_EQ(lobby.Glide(0.500005f, 0.1f), 0.5f);
    SnapPager chooser = lobby;
    chooser.settings.snapTolerance = 0;
    EXPECT_FLOAT_EQ(chooser.Glide(0.500005f, 0.1f), 0.500005f);
}

TEST(SnapPager, SettlesOnceWithinAFifthOfAPage) {
    SnapPager p = FivePages(-1, 2);
    EXPECT_FALSE(p.Settle(0.45f));  // 0.05 away: a fifth of a page is 0.05
    EXPECT_TRUE(p.Settle(0.46f));
    EXPECT_EQ(p.m_currectPage, 2);
    EXPECT_FALSE(p.Settle(0.5f));  // already settled there
    SnapPager one = FivePages(-1, 0);
    one.PageCount = 1;
    EXPECT_FALSE(one.Settle(0));  // a single page never raises a change
}

TEST(CountDownText, ShowsHoursMinutesSecondsWithLeadingZeros) {
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {299, "00:04:59"},
                 {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(CountDownText::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace game::test
