/*
 * Checks that opening the lobby asks the server for the date and resets the daily counters on a
 * new day, and that another scene does not ask. A local HTTP server answers with a fixed Date
 * header. The active scene's name is set before the manager is built, because it decides whether
 * the request goes out.
 */
#include <chrono>
#include <thread>

#include "data/transactions/AccountServiceAddress.h"
#include "data/transactions/DataActionManager.h"
#include "data/record/DateTime.h"
#include "data/record/PrefileData.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/ui/framework/UiFixture.h"

namespace game::test {
namespace {

class UILobbyStartTest : public UiFixture {
protected:
    void TearDown() override {
        // The address is static and may still name the port of a server that ended with its test.
        AccountServiceAddress::Set("http://127.0.0.1:10150");
        UiFixture::TearDown();
    }
    // Frames until the pending transactions are done, at most two seconds of wall time.
    static void RunUntilSettled() {
        // The sleep gives the server real time to answer: 200 rounds of 10 ms make the two
        // seconds.
        for (int i = 0; i < 200 && DataActionManager::GetIns().PendingCount() > 0; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

TEST_F(UILobbyStartTest, LobbyResetsTheDailyCountersByTheServersDate) {
    LocalHttpServer server([](const httplib::Request&, httplib::Response& res) {
        // The date is read from this header; the body carries none.
        res.set_header("Date", "Mon, 15 Apr 2024 09:00:00 GMT");
        res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(server.Port())));
    PrefileData* progress = PrefileData::LoadPrefileData("tester");
    ASSERT_NE(progress, nullptr);
    // A month before the server's date, so the day has changed and the counter of 4 must fall to
    // 0.
    progress->Data().set_dailyrefreshtime(DateTime::FromLocal(2024, 3, 15, 12, 0, 0)->ToText());
    progress->Data().set_vedioboxdaynum(4);

    engine::World::Get().ReplaceScene(UIManager::kLobbyScene);
    int refreshed = 0;
    // The handler is set in the build callback, so it is there before the answer arrives.
    Build(UIType::UIMain, {Entry(UIType::UIMain)}, [&](UIManager& m) { m.onDailyRefresh = [&] { ++refreshed; }; });
    Frame();
    // Also makes sure that there is something to wait for; with nothing pending, RunUntilSettled
    // returns at once.
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 1u);
    RunUntilSettled();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(PrefileData::GetIns()->Data().vedioboxdaynum(), 0);
}

TEST_F(UILobbyStartTest, OtherScenesAskNoServerTime) {
    engine::World::Get().ReplaceScene("level1");
    Build(UIType::UIMain, {Entry(UIType::UIMain)});
    Frame();
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 0u);
}

}  // namespace
}  // namespace game::test
