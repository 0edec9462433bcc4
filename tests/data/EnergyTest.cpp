// Paying for a level start and regenerating energy by whole periods of server time.
#include <gtest/gtest.h>

#include "data/energy/RestoreEneryAction.h"
#include "data/energy/UseEneryAction.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// The default table has a cap of 20, one point per 300 seconds and a price of 5 per level; the
// expected balances below are worked out from these.
class EnergyTest : public TransactionFixture {
protected:
    void SetUp() override {
        TransactionFixture::SetUp();
        SetTable(20, 300, 5);
        SignIn();
    }
    // The actions pick up the table that is installed when they are made, so a test that needs
    // other values calls this before creating one.
    static void SetTable(int max, int seconds, int use) {
        rec::EnergyDataConfig t;
        t.mutable_energydata()->set_maxenergy(max);
        t.mutable_energydata()->set_seconds(seconds);
        t.mutable_energydata()->set_usevalue(use);
        EnergyDataConfig::SetTable(t);
    }
    static std::string Text(DateTime t) { return t.ToText(); }
};

TEST_F(EnergyTest, PayingStartsRegenerationOnlyWhenItTakesAFullBalanceBelowTheCap) {
    struct Case {
        int energy;
        bool serviceUp;
        bool success;
        int after;
        const char* restart;  // "server", "local" or "" (unchanged)
    };
    // Regeneration restarts when the balance goes from the cap or above to below it: 20 - 5 = 15
    // does, 25 - 5 = 20 does not. At 5 the balance was below the cap already, so its stored start
    // must stay or the time gathered so far would be lost.
    const Case cases[] = {
        {5, true, true, 0, ""},            // exactly the price
        {4, true, false, 4, ""},           // too little
        {25, true, true, 20, ""},          // above the cap, still at it afterwards: no time request
        {20, true, true, 15, "server"},    // from a full balance
        {20, false, true, 15, "local"},    // the service is down: local time
    };
    StartService();
    const std::string before = "2024-03-01 08:00:00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        if (c.serviceUp) { ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(server->Port()))); }
        else ServiceDown();
        Rec().set_energy(c.energy);
        Rec().set_energyrestoretime(before);
        // The request counter runs on through the loop, so each case compares it with its own
        // starting value.
        int requests = stampRequests;
        events.clear();
        auto pay = Run(std::make_shared<UseEneryAction>(Caller(), nullptr));
        EXPECT_TRUE(pay->reslt);
        EXPECT_EQ(pay->isSuccess, c.success);
        EXPECT_EQ(Rec().energy(), c.after);
        std::string restart = *c.restart == 's' ? Text(ServerTime()) : *c.restart == 'l' ? Text(m_now) : before;
        EXPECT_EQ(Rec().energyrestoretime(), restart);
        EXPECT_EQ(stampRequests - requests, *c.restart == 's' ? 1 : 0);
        if (c.success) {
            EXPECT_EQ(OnDisk().energy(), c.after);
            EXPECT_EQ(events, (std::vector<std::string>{"Currency:3"}));
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

// Subtracting -5 would raise the balance from 10 to 15, so a negative price is refused before the
// balance is touched.
TEST_F(EnergyTest, ANegativePriceOrAMissingTableTakesNothing) {
    Rec().set_energy(10);
    SetTable(20, 300, -5);
    engine::LogCapture log;
    auto pay = Run(std::make_shared<UseEneryAction>(Caller(), nullptr));
    EXPECT_FALSE(pay->reslt);
    EXPECT_EQ(Rec().energy(), 10);
    EXPECT_TRUE(log.Contains("negative energy price"));
    auto none = std::make_shared<UseEneryAction>(Caller(), nullptr);
    // The table is taken from the action itself after it is made, so the action has to check it
    // when it runs.
    none->m_energydata.reset();
    Run(none);
    EXPECT_FALSE(none->reslt);
    EXPECT_EQ(Rec().energy(), 10);
}

TEST_F(EnergyTest, RegenerationAddsWholePeriodsUpToTheCapAndNeverLowersABalance) {
    struct Case {
        const char* what;
        int energy;
        long long elapsed;  // server time minus the stored start; -1: nothing stored
        int after;
        bool restored;
        bool startMoves;
    };
    // 1620 seconds hold five periods of 300, so 3 becomes 8. 1000 seconds hold three, and the
    // remaining 100 are lost because the start moves to now. 18 + 10 stops at 20, while 25 stays
    // 25. At 299 seconds the start is kept, so the wait goes on. A start in the future is pulled
    // back to now without points.
    const Case cases[] = {
        {"five periods", 3, 5 * 300 + 120, 8, true, true},
        {"partial period dropped", 10, 1000, 13, true, true},
        {"up to the cap", 18, 10 * 300, 20, true, true},
        {"above the cap", 25, 10 * 300, 25, true, true},
        {"less than a period", 3, 299, 3, false, false},
        {"start in the future", 3, -1000, 3, false, true},
        {"no start stored", 0, -1, 20, true, true},
    };
    StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rec().set_energy(c.energy);
        // -1 marks a record with no stored start, which fills an empty balance to the cap; it can
        // therefore not stand for one second in the future.
        std::string start = c.elapsed == -1 ? "" : Text(ServerTime().AddSeconds(-c.elapsed));
        Rec().set_energyrestoretime(start);
        auto restore = Run(std::make_shared<RestoreEneryAction>(Caller(), nullptr));
        EXPECT_TRUE(restore->reslt);
        EXPECT_EQ(restore->RestorScucess(), c.restored);
        EXPECT_EQ(Rec().energy(), c.after);
        EXPECT_EQ(Rec().energyrestoretime(), c.startMoves ? Text(ServerTime()) : start);
        if (c.startMoves) { EXPECT_EQ(OnDisk().energyrestoretime(), Rec().energyrestoretime()); }
    }
}

TEST_F(EnergyTest, NothingRegeneratesOnLocalTimeOrWithABrokenPeriod) {
    Rec().set_energy(3);
    Rec().set_energyrestoretime("2024-03-01 08:00:00");
    // The stored start lies two weeks before the fixture's clock, so local time would fill the
    // balance if it counted. Paying may fall back to local time, but regeneration may not.
    ServiceDown();
    auto offline = Run(std::make_shared<RestoreEneryAction>(Caller(), nullptr));
    EXPECT_TRUE(offline->reslt);
    EXPECT_FALSE(offline->RestorScucess());
    EXPECT_EQ(Rec().energy(), 3);

    StartService();
    // A period of 0 would mean dividing by zero, so the action logs it and adds nothing. reslt
    // stays true; RestorScucess() is what tells that no energy came back.
    SetTable(20, 0, 5);
    engine::LogCapture log;
    auto broken = Run(std::make_shared<RestoreEneryAction>(Caller(), nullptr));
    EXPECT_TRUE(broken->reslt);
    EXPECT_FALSE(broken->RestorScucess());
    EXPECT_EQ(Rec().energy(), 3);
    EXPECT_TRUE(log.Contains("seconds per point must be above 0"));
}

}  // namespace
}  // namespace game::test
