#include "data/record/DateTime.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/meta/lobby/UILevelItem.h"

namespace game::test {
namespace {

class LevelPageTest : public LobbyFixture {};

UILevelItem& Card(UILevelBoard& board) { return *board.levelitem.Get(); }

TEST_F(LevelPageTest, StartPaysTheEnergyOrOpensTheBuyScreen) {
    struct Case {
        const char* what;
        int energy;
        int energyAfter;
        bool runStarts;
        int taps = 1;  // on the start button, the later ones while the run is on its way
    } cases[] = {
        {"paid", 12, 7, true},
        {"exactly the price", 5, 0, true},
        {"too low", 3, 3, false},
        // From a full balance the payment asks the service for the regeneration start; when the
        // service cannot be reached it starts on the local clock and the run still starts.
        {"network error", 20, 15, true},
        {"tapped again while starting", 12, 7, true, 3},
        {"tapped again after too low", 3, 3, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        record->Data().set_energy(c.energy);
        UIMain& lobby = Lobby();
        RunUntilSettled();  // the lobby's own server-time request
        UILevelBoard& board = Board(lobby);
        Card(board).OnPlayLevelClick();
        EXPECT_TRUE(board.isclickstartbtn);
        RunUntilSettled();
        for (int tap = 1; tap < c.taps; ++tap) {
            Card(board).OnPlayLevelClick();
            RunUntilSettled();
        }
        EXPECT_EQ(PrefileData::GetIns()->Data().energy(), c.energyAfter);
        EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype == UIType::UIBuyPower, !c.runStarts);
        EXPECT_TRUE(started.empty());  // the run starts a second after the payment
        Run(1.1f);
        EXPECT_EQ(started, c.runStarts ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(GameMain::GetIns().ToScene, c.runStarts ? "level1" : "");
    }
}

TEST_F(LevelPageTest, NetworkErrorStartsTheRegenerationOnTheLocalClock) {
    DateTime::SetClockForTests([] { return DateTime::FromUnixSeconds(1'700'000'000); });
    UIMain& lobby = Lobby();
    RunUntilSettled();
    Card(Board(lobby)).OnPlayLevelClick();
    RunUntilSettled();
    DateTime::SetClockForTests(nullptr);
    EXPECT_EQ(PrefileData::GetIns()->GetEnergyRestoreTime().UnixSeconds(), 1'700'000'000);
}

TEST_F(LevelPageTest, AChoiceTheChaptersNoLongerAllowSpendsNothing) {
    // A saved choice past the configured chapters shows the last chapter, which is still locked.
    record->Data().set_choosenormallevelindex(7);
    UIMain& lobby = Lobby();
    RunUntilSettled();
    UILevelBoard& board = Board(lobby);
    EXPECT_EQ(board.ChooseLevelIndex(), 1);
    EXPECT_EQ(Card(board).levelName->text(), "2.Caves");
    EXPECT_EQ(Card(board).chapterProgress->text(), "Progress: 0/10");
    Card(board).OnPlayLevelClick();
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 0u);
    Run(1.2f);
    EXPECT_EQ(PrefileData::GetIns()->Data().energy(), 20);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(LastToast(), "Clear chapter 1 to unlock");
}

TEST_F(LevelPageTest, ModeSwitchShowsTheHardChapterOnceHardIsOpen) {
    record->Data().mutable_normalleveldatas()->Set(0, 10);
    record->Data().mutable_normalleveldatas()->Set(1, 10);
    UIMain& lobby = Lobby();
    UILevelBoard& board = Board(lobby);
    ASSERT_TRUE(board.normalbtn->activeSelf());
    EXPECT_FALSE(board.hardbtn->activeSelf());
    board.OnClickHardBtn();  // the wrong mode's button: nothing
    EXPECT_EQ(PrefileData::GetIns()->LevelMode(), 0);
    board.OnClickNormalBtn();
    EXPECT_EQ(PrefileData::GetIns()->LevelMode(), 1);
    EXPECT_TRUE(board.hardbtn->activeSelf());
    EXPECT_TRUE(board.hardmode->activeSelf());
    EXPECT_FALSE(board.normalmode->activeSelf());
    EXPECT_EQ(Card(board).levelName->text(), "1.Forest (Hard)");
    EXPECT_TRUE(lobby.ScrollPage->dicenter->transform().GetChild(0)->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
