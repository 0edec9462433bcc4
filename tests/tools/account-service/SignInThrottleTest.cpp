/*
 * Drives SignInThrottle with a clock the tests move by hand, so waits of seconds or longer take no
 * real time. An attempt goes through Begin, which gives either nothing or the time still to wait,
 * and one let through is closed by Finish with its outcome. The tests cover the rule per account,
 * the rule per address, and attempts that are still open.
 */
#include "tools/account-service/SignInThrottle.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace game::account {
namespace {

using namespace std::chrono_literals;
using Outcome = SignInThrottle::Outcome;

class SignInThrottleTest : public ::testing::Test {
protected:
    // The lambda reads now at each call, so adding to now moves the throttle's time. Since now is
    // declared later and set later, the clock must not be read while throttle is being
    // constructed.
    SignInThrottle throttle{[this] { return now; }};
    SignInThrottle::Clock::time_point now{std::chrono::hours(1000)};

    // Begin and, when let through, Finish with `outcome`; the wait when it was not.
    std::optional<std::chrono::seconds> Try(const std::string& account, const std::string& address, Outcome outcome) {
        const auto wait = throttle.Begin(account, address);
        // A refused attempt gets no Finish, so its outcome is not recorded and cannot lengthen the
        // wait.
        if (!wait) throttle.Finish(account, address, outcome);
        return wait;
    }
    void Fail(const std::string& account, const std::string& address, int times) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        for (int i = 0; i < times; ++i) ASSERT_FALSE(Try(account, address, Outcome::Failed)) << "failure " << i;
    }
};

TEST_F(SignInThrottleTest, AnAccountWaitsLongerWithEveryFailureUntilASuccess) {
    Fail("alice", "10.0.0.1", SignInThrottle::kAccountRule.freeFailures);
    struct Step {
        std::chrono::seconds later;  // from the previous step
        std::optional<std::chrono::seconds> wait;
        Outcome outcome;
    };
    // The first failure after the free ones brings a wait of 1 s, and each further one doubles it.
    // After the second recorded failure here the wait is 4 s: 3 s later 1 s is left, and 1 s after
    // that the attempt goes through.
    const Step steps[] = {
        {0s, 1s, Outcome::Failed},    // the first wait
        {1s, std::nullopt, Outcome::Failed},
        {1s, 1s, Outcome::Failed},    // doubled: 2 s after the last failure
        {1s, std::nullopt, Outcome::Failed},
        {3s, 1s, Outcome::Failed},    // 4 s
        {1s, std::nullopt, Outcome::Succeeded},
        {0s, std::nullopt, Outcome::Failed},  // cleared
    };
    for (const auto& step : steps) {
        now += step.later;
        EXPECT_EQ(Try("alice", "10.0.0.1", step.outcome), step.wait) << (now.time_since_epoch() / 1s);
    }
    // The last step already left one failure, so these bring the count to freeFailures - 1, still
    // too few for a wait.
    Fail("alice", "10.0.0.1", SignInThrottle::kAccountRule.freeFailures - 2);
}

TEST_F(SignInThrottleTest, TheWaitStopsGrowingAtTheLongest) {
    Fail("bob", "a", SignInThrottle::kAccountRule.freeFailures);
    for (int i = 0; i < 20; ++i) {
        // Moving on by the longest wait lets each attempt through, whatever the current wait is.
        // Without a ceiling, twenty doublings from 1 s would reach 1,048,576 s.
        now += SignInThrottle::kAccountRule.longestWait;
        ASSERT_FALSE(Try("bob", "b" + std::to_string(i), Outcome::Failed));
    }
    // The clock has not moved since the last failure, so the whole wait is still to come. The
    // address is new, which leaves the account as the reason for it.
    EXPECT_EQ(throttle.Begin("bob", "c"), SignInThrottle::kAccountRule.longestWait);
}

TEST_F(SignInThrottleTest, AnAddressCountsFailuresOverAllAccountsAndOthersGoOn) {
    // A different account for each failure keeps the account rule out of it, so only the address
    // adds up.
    for (int i = 0; i < SignInThrottle::kAddressRule.freeFailures; ++i)
        ASSERT_FALSE(Try("name" + std::to_string(i), "10.0.0.2", Outcome::Failed));
    EXPECT_EQ(Try("fresh", "10.0.0.2", Outcome::Failed), 1s);
    EXPECT_FALSE(Try("fresh", "10.0.0.3", Outcome::Succeeded)) << "another address is not held up";
    now += 1s;
    EXPECT_FALSE(Try("fresh", "10.0.0.2", Outcome::Succeeded));
    EXPECT_FALSE(Try("other", "10.0.0.2", Outcome::Failed)) << "a success from the address cleared it";
}

TEST_F(SignInThrottleTest, GuessesAtOneAccountSentSideBySideWaitForTheOnesBeingChecked) {
    const int free = SignInThrottle::kAccountRule.freeFailures;
    // None of these is finished yet, so they hold the account's free attempts while being checked,
    // and their differing addresses keep the address rule out.
    for (int i = 0; i < free; ++i) ASSERT_FALSE(throttle.Begin("carol", "x" + std::to_string(i)));
    EXPECT_TRUE(throttle.Begin("carol", "y"));
    // Many players signing in at once from one address are all let through.
    for (int i = 0; i < 3 * SignInThrottle::kAddressRule.freeFailures; ++i)
        EXPECT_FALSE(throttle.Begin("player" + std::to_string(i), "shared"));
    for (int i = 0; i < free; ++i) throttle.Finish("carol", "x" + std::to_string(i), Outcome::Neither);
    EXPECT_FALSE(throttle.Begin("carol", "y")) << "attempts that ended without a verdict count for nothing";
}

}  // namespace
}  // namespace game::account
