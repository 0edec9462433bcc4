/*
 * Plays through the chapter box carousel as a player would, from the lobby's box button to the
 * claim, the reward and the closing. The fixture fills the item table, the box table, the texts
 * and the level progress, and these decide which box the carousel opens on and whether it can be
 * claimed. Tests first call Lobby(), then OpenCarousel(), and then let frames run so that claim
 * actions and card movements finish before they look. Results are read on three sides: the
 * screen's widgets, the gold and gems of the record, and the claim state kept per mode.
 */
#include <string>
#include <vector>

#include "data/chapterboxes/LevelRewardData.h"
#include "data/claims/LevelRewardAction.h"
#include "data/inventory/RedPointItem.h"
#include "data/record/ItemDataConfig.h"
#include "engine/log/Log.h"
#include "tests/ParseText.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/framework/UIItemBox.h"
#include "ui/meta/chapterbox/ChapterBoxScreens.h"
#include "ui/meta/chapterbox/UILevelBoxReward.h"
#include "ui/meta/chapterbox/UILevelRewardItem.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game::test {
namespace {

// The lobby with the reward screens and the carousel joined through their fillers, gold and gems in the item table, and
// the boxes: normal 1 (Forest, 5 maps: 500 gold and 10 gems) -> 2 (Forest, 10 maps: 30 gems) ->
// 3 (Caves, 5 maps) -> 4 (Caves, 10) -> 5 (Caves, 10), and hard 1 -> 2 (Forest, 5 and 10 maps).
class ChapterBoxTest : public LobbyFixture {
public:
    void SetUp() override {
        LobbyFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(
            "itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } } "
            "itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }"));
        // preRewardId chains the boxes, and the chain crosses from group 1 to group 2 at box 3.
        // passLevel is the number of maps to clear in the group. rewardItemIds and rewardItemCount
        // are read in pairs: box 1 gives 500 of item 10034 and 10 of item 20035.
        LevelRewardConfig::SetTable(ParseText<rec::LevelRewardConfig>(
            "levelRewardDatas { ID: 1 group: 1 passLevel: 5 rewardItemIds: [10034, 20035] rewardItemCount: [500, 10] } "
            "levelRewardDatas { ID: 2 group: 1 passLevel: 10 preRewardId: 1 rewardItemIds: 20035 rewardItemCount: 30 } "
            "levelRewardDatas { ID: 3 group: 2 passLevel: 5 preRewardId: 2 rewardItemIds: 10034 rewardItemCount: 100 } "
            "levelRewardDatas { ID: 4 group: 2 passLevel: 10 preRewardId: 3 rewardItemIds: 10034 rewardItemCount: 100 } "
            "levelRewardDatas { ID: 5 group: 2 passLevel: 10 preRewardId: 4 rewardItemIds: 10034 rewardItemCount: 100 } "
            "hardlevelRewardDatas { ID: 1 levelmode: 1 group: 1 passLevel: 5 rewardItemIds: 10034 rewardItemCount: 50 } "
            "hardlevelRewardDatas { ID: 2 levelmode: 1 group: 1 passLevel: 10 preRewardId: 1 rewardItemIds: 10034 "
            "rewardItemCount: 50 }"));
        // The screens have to be registered before a test calls Lobby(), which builds the scene
        // from them.
        LobbyScene::AddScreens(RegisterRewardScreens);
        LobbyScene::AddScreens(RegisterChapterBoxScreens);
        // In text 14017, %a becomes the chapter name and %s the number of maps, as in "Reward for
        // Forest: 5". Text 17290 is added at the end in hard mode.
        UseTexts(LangText::en, {{14005, "Claim"}, {14017, "Reward for %a: %s"}, {17200, "Claimed"}, {17290, " (Hard)"},
                                {900, "Forest"}, {901, "Caves"}});
        // The first argument is the mode, 0 for normal and 1 for hard, so both Forest boxes can be
        // claimed in either mode and box 3 in neither way yet.
        record->SetLevelData(0, 0, 10);  // Forest fully cleared, Caves not begun
        record->SetLevelData(1, 0, 10);
    }
    void TearDown() override {
        ItemDataConfig::Reset();
        LobbyFixture::TearDown();
    }
    // Needs Lobby() to have run, since it taps a button of the lobby. It uses EXPECT checks
    // because the ASSERT macros of googletest work only in functions that return void.
    UILevelBoxReward& OpenCarousel() {
        TapButton("LevelBoxButton");
        EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UILevelBoxReward);
        UILevelBoxReward* screen = UIManager::Ins->GetTopUIRes().Get<UILevelBoxReward>(UIType::UILevelBoxReward);
        EXPECT_NE(screen, nullptr);
        Frame();  // the carousel takes its position one frame later
        return *screen;
    }
    // Counts as not shown when the marker, its dot object or the dot's active flag is absent.
    static bool RedPointShown(UILevelBoard& board) {
        auto* point = board.redpointpos->gameObject().GetComponentInChildren<RedPointItem>();
        return point && point->redPoint && point->redPoint->activeSelf();
    }
    static std::string Label(UILevelBoxReward& s) {
        return s.rewardBtn->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text();
    }
    // The scaling is applied to the card's first child and not to the card, so the layout of the
    // row keeps its spacing.
    static float FaceScale(UILevelBoxReward& s, int card) {
        return s.cards()[card]->gameObject().transform().GetChild(0)->localScale().x;
    }
    // Gives 1 for a claimed box, 0 for one that is listed but unclaimed, and -1 when the mode has
    // no entry for the id.
    static int ClaimState(int mode, int id) {
        for (const rec::IntIntEntry& e : *LevelRewardData::ClaimStates(mode))
            if (e.key() == id) return e.value();
        return -1;
    }
    engine::LogCapture quiet;  // item cells without pictures, refused claims
};

TEST_F(ChapterBoxTest, ClaimingFromTheLevelPageGrantsOnceAdvancesTheCarouselAndClearsTheRedPoint) {
    UIMain& lobby = Lobby();
    UILevelBoard& board = Board(lobby);
    EXPECT_TRUE(RedPointShown(board));
    UILevelBoxReward& screen = OpenCarousel();
    ASSERT_EQ(screen.cards().size(), 5u);
    EXPECT_EQ(screen.currIndex(), 0);
    EXPECT_FLOAT_EQ(screen.scrollrect->horizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(FaceScale(screen, 0), 1);
    // The card in the centre has full size and its neighbour 0.7; the two values swap once the
    // carousel has moved on.
    EXPECT_FLOAT_EQ(FaceScale(screen, 1), 0.7f);
    EXPECT_EQ(screen.cards()[2]->nameText->text(), "Caves");
    EXPECT_EQ(screen.cards()[2]->layerText->text(), "5");
    EXPECT_EQ(screen.des->text(), "Reward for Forest: 5");
    EXPECT_EQ(screen.rewardcells().Count(), 2);
    EXPECT_EQ(Label(screen), "Claim");
    EXPECT_TRUE(screen.rewardBtn->interactable());
    EXPECT_TRUE(screen.normalmode->activeSelf());
    EXPECT_FALSE(screen.hardmode->activeSelf());

    // Taken before the claim, so that the later checks measure what was gained and do not depend
    // on the starting amounts.
    const int gold = record->Data().gold(), gems = record->Data().gem();
    TapButton("LevelBoxClaimButton");
    EXPECT_FALSE(lobby.isRefresh);  // the header waits for the fly-in
    RunUntilSettled();
    EXPECT_TRUE(lobby.isRefresh);
    EXPECT_EQ(record->Data().gold(), gold + 500);
    EXPECT_EQ(record->Data().gem(), gems + 10);
    EXPECT_EQ(ClaimState(0, 1), 1);
    EXPECT_NE(UIManager::Ins->uipara->GetComponentInChildren<UIRewardAnimation>(), nullptr);  // flying to the header
    EXPECT_EQ(screen.current()->id(), 2);
    EXPECT_FALSE(screen.rewardcontent->gameObject().activeSelf());  // hidden while the carousel moves
    // Covers the pause before the move, the move itself and 0.7 s more, after which the reward row
    // is visible again.
    Run(ChapterBoxScreens::kStartMoveSeconds + ChapterBoxScreens::kMoveSeconds + 0.7f);
    EXPECT_EQ(screen.currIndex(), 1);
    // Five cards make four steps over the range 0 to 1, so index 1 stands at 1 / 4 = 0.25.
    EXPECT_NEAR(screen.scrollrect->horizontalNormalizedPosition(), 0.25f, 0.01f);
    EXPECT_TRUE(screen.rewardcontent->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(FaceScale(screen, 0), 0.7f);
    EXPECT_FLOAT_EQ(FaceScale(screen, 1), 1);
    EXPECT_EQ(screen.des->text(), "Reward for Forest: 10");
    EXPECT_EQ(screen.rewardcells().Count(), 1);

    // The box claimed already is refused, and nothing changes.
    auto again = std::make_shared<LevelRewardAction>(LevelRewardConfig::GetIns().GetLevelRewardByID(1, 0),
                                                     engine::Ref<engine::SceneObject>(&screen.gameObject()), nullptr);
    // Goes straight to the action manager, past the button, so the refusal has to come from the
    // action itself. The shared pointer is kept to read its result afterwards.
    DataActionManager::GetIns().AddAction(again);
    RunUntilSettled();
    EXPECT_FALSE(again->reslt);
    EXPECT_EQ(record->Data().gold(), gold + 500);

    TapButton("LevelBoxClaimButton");
    RunUntilSettled();
    Run(1.5f);
    // 10 gems from box 1 and 30 from box 2.
    EXPECT_EQ(record->Data().gem(), gems + 40);
    EXPECT_EQ(screen.current()->id(), 3);  // Caves is not cleared far enough
    EXPECT_FALSE(screen.rewardBtn->interactable());
    EXPECT_EQ(Label(screen), "Claim");
    // Even a claim the button should not allow gives the header back.
    TapButton("LevelBoxClaimButton");
    RunUntilSettled();
    EXPECT_TRUE(lobby.isRefresh);
    EXPECT_EQ(ClaimState(0, 3), 0);

    TapButton("LevelBoxCloseButton");
    Run(0.5f);
    // Box 3 is next in the chain but not reached, so nothing is left to claim and the board's red
    // point goes out.
    EXPECT_FALSE(RedPointShown(board));
}

TEST_F(ChapterBoxTest, EveryBoxClaimedInHardModeShowsTheLastCardLargeClaimedAndUnusable) {
    // The mode is set before the lobby and the carousel are built, so they show the two hard boxes
    // and not the five normal ones.
    record->SetLevelMode(1);
    LevelRewardConfig::GetIns();  // lists the boxes in the claim states
    // With each listed box claimed there is no next one, and the carousel opens on the last card:
    // index 1 of 2, which is scroll position 1.
    for (rec::IntIntEntry& e : *LevelRewardData::ClaimStates(1)) e.set_value(1);
    Lobby();
    UILevelBoxReward& screen = OpenCarousel();
    ASSERT_EQ(screen.cards().size(), 2u);
    EXPECT_EQ(screen.currIndex(), 1);
    EXPECT_FLOAT_EQ(screen.scrollvalue(), 1);
    EXPECT_NEAR(screen.scrollrect->horizontalNormalizedPosition(), 1, 0.01f);
    EXPECT_FLOAT_EQ(FaceScale(screen, 0), 0.7f);
    EXPECT_FLOAT_EQ(FaceScale(screen, 1), 1);
    EXPECT_EQ(Label(screen), "Claimed");
    EXPECT_FALSE(screen.rewardBtn->interactable());
    EXPECT_TRUE(screen.hardmode->activeSelf());
    EXPECT_FALSE(screen.normalmode->activeSelf());
    EXPECT_EQ(screen.des->text(), "Reward for Forest: 10 (Hard)");
}

}  // namespace
}  // namespace game::test
