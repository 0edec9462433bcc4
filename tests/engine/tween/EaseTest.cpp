/*
 * Checks the easing functions by value at the start, middle and end of each listed curve, and the
 * lookup that turns stored numbers into curves. The middle value tells curves apart that share
 * their end points, and the lookup falls back to the default ease for numbers it does not know.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {
// The curve and its expected value at half time. In and out variants mirror each other and add up
// to 1: InQuad gives 0.5^2 = 0.25 and OutQuad 0.75.
struct EaseCase {
    Ease ease;
    float atHalf;
};
}  // namespace

TEST(EaseTest, StandardCurvesAtStartMiddleAndEnd) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InSine, 0.2928932f},     {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},       {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},      {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.1339746f},     {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},       {Ease::InElastic, -0.015625f},  {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},    {Ease::InBack, -0.0876975f},    {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},       {Ease::InBounce, 0.234375f},    {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const EaseCase& c : cases) {
        // The enum is shown as a number so that a failure names the row of the table.
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-5f);
    }
}

TEST(EaseTest, StoredNumbersMapToTheirCurves) {
    EXPECT_EQ(EaseFromNumber(1), Ease::Linear);
    EXPECT_EQ(EaseFromNumber(5), Ease::InQuad);
    EXPECT_EQ(EaseFromNumber(6), Ease::OutQuad);
    EXPECT_EQ(EaseFromNumber(7), Ease::InOutQuad);
    EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
    EXPECT_EQ(EaseFromNumber(0), kDefaultEase);
    // Capture starts after the lookup of 0, so the count of 2 covers only 99 and -3.
    LogCapture log;
    EXPECT_EQ(EaseFromNumber(99), kDefaultEase);
    EXPECT_EQ(EaseFromNumber(-3), kDefaultEase);
    EXPECT_EQ(log.Count("unknown ease"), 2);
    // Unset evaluates as the default ease.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), EvaluateEase(kDefaultEase, 0.5f));
}
