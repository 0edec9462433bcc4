/*
 * Calls report methods on the tracking facade and compares the exact text of the platform calls
 * that result. Sent() gives the recorded calls, so the order of the calls and of the JSON keys
 * inside them is checked too. The record grows until PlatformBridge::ClearCalls empties it, so a
 * test that checks a second report clears it in between. The last test enters through
 * TrackingReports instead, which reaches the same facade only once InstallOnlineServices has run.
 */
#include <gtest/gtest.h>

#include "data/record/TrackingReports.h"
#include "engine/object/SceneObject.h"
#include "online/InstallOnlineServices.h"
#include "online/TrackingManager.h"
#include "tests/online/OnlineFixture.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

class TrackingManagerTest : public OnlineFixture {
protected:
    static TrackingManager& T() { return TrackingManager::GetIns(); }
};

TEST_F(TrackingManagerTest, ClearLevelSendsTheCatalogueCallsInOrder) {
    // The first two arguments make the chapter name and the third is appended for ectype_name_num,
    // so 3, 1, 5 gives chapter_3_1 and chapter_3_1_5. Numbers inside the JSON are sent as strings,
    // as in "420".
    T().ClearLevel(3, 1, 5, 420);
    EXPECT_EQ(Sent(), (Calls{
                          "org.TrackHelper.TrackEvent('[\"gt_end_play\",{\"ectype_name\":\"chapter_3_1\","
                          "\"ectype_name_num\":\"chapter_3_1_5\",\"mode\":\"1\",\"result\":\"success\",\"duration\":\"420\"}]')",
                          "org.UmengTrack.TrackEvent('chapter_3_1', "
                          "'{\"ectype_name_num\":\"chapter_3_1_5\",\"result\":\"success\",\"duration\":\"420\"}')",
                          "org.UmengTrack.TrackPlayLevel(2, 'chapter_3_1')",
                      }));
    PlatformBridge::Get().ClearCalls();
    // A failed level sends 3 as the first argument of TrackPlayLevel where a cleared one sends 2.
    // Zeros are kept in the name, giving chapter_0_0.
    T().FaildLevel(0, 0, 2, 61);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_NE(Sent()[0].find("\"result\":\"fail\""), std::string::npos);
    EXPECT_EQ(Sent()[2], "org.UmengTrack.TrackPlayLevel(3, 'chapter_0_0')");
}

TEST_F(TrackingManagerTest, GameInitSendsGoldThenGemsThenTheFirstOpen) {
    T().GameInit(12, 300, 45);
    EXPECT_EQ(Sent(), (Calls{
                          "org.TrackHelper.TrackEvent('[\"gt_init_info\",{\"lev\":\"12\",\"coin_type\":\"Gold\",\"coin_left\":\"300\"}]')",
                          "org.TrackHelper.TrackEvent('[\"gt_init_info\",{\"lev\":\"12\",\"coin_type\":\"Gem\",\"coin_left\":\"45\"}]')",
                          "org.AdjustTrack.TrackEvent('firstopen', 'qm4tae')",
                      }));
}

TEST_F(TrackingManagerTest, CurrencyReportsGoOnlyForGoldAndGems) {
    // Neither type may send anything, which also leaves the record empty for the comparison
    // further down.
    T().GetCurrecy(ItemType::Energy, "GameFinish", 5);
    T().CostCurrecy(ItemType::Exp, "x", 1);
    EXPECT_TRUE(Sent().empty());
    // One service gets the currency as coin_type and the amount as a string; Umeng gets the
    // currency in the event name and the amount as a bare number.
    T().GetCurrecy(ItemType::Gold, "TaskReward", 100);
    T().CostCurrecy(ItemType::Gem, "gemRevive", 20);
    EXPECT_EQ(Sent(), (Calls{
                          "org.TrackHelper.TrackEvent('[\"gt_get_coins\",{\"coin_type\":\"Gold\",\"method\":\"TaskReward\",\"coin_num\":\"100\"}]')",
                          "org.UmengTrack.TrackEventValue('gt_get_gold', '{\"method\":\"TaskReward\"}', 100)",
                          "org.TrackHelper.TrackEvent('[\"gt_cost_coins\",{\"coin_type\":\"Gem\",\"method\":\"gemRevive\",\"coin_num\":\"20\"}]')",
                          "org.UmengTrack.TrackEventValue('gt_cost_gem', '{\"method\":\"gemRevive\"}', 20)",
                      }));
}

TEST_F(TrackingManagerTest, VideoReportsCarryTheLabelThreeTimesAndTheResult) {
    // Of the three states tried, only 1 counts as success.
    const std::pair<int, const char*> cases[] = {{1, "success"}, {2, "fail"}, {0, "fail"}};
    for (auto [state, result] : cases) {
        PlatformBridge::Get().ClearCalls();
        T().PlayVedioEnd("Revive", state);
        std::string params = std::string("{\"ad_type\":\"Revive\",\"ad_position_type\":\"Revive\",\"ad_position\":\"Revive\",") +
                             "\"result\":\"" + result + "\"}";
        EXPECT_EQ(Sent(), (Calls{"org.TrackHelper.TrackEvent('[\"gt_ad_show_end\"," + params + "]')",
                                 "org.UmengTrack.TrackEvent('gt_ad_show_end', '" + params + "')"}))
            << state;
    }
    PlatformBridge::Get().ClearCalls();
    T().ClickVidio("ShopItem150042");
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[2], "org.AdjustTrack.TrackEvent('ad-button', 'ur8gon')");
}

TEST_F(TrackingManagerTest, TextsAreEscapedAndTokensAreASetting) {
    // The quote and the line break have to arrive as JSON escapes, or the array would no longer
    // parse on the other side.
    T().EquipCompose("Gun \"X\"\n", 2, "Success");
    EXPECT_EQ(Sent()[0],
              "org.TrackHelper.TrackEvent('[\"gt_equip_compose\",{\"equip_type\":\"Gun \\\"X\\\"\\n\",\"result\":\"Success\","
              "\"quality\":\"2\"}]')");
    PlatformBridge::Get().ClearCalls();
    // Replaces the token of this one event; diamondsuccess below still goes out with its own.
    AdjustTokens::Set("buydiamond", "zz9zzz");
    // 9.9f is really about 9.8999996, so the price has to be formatted in its short form to read
    // 9.9 in the calls.
    T().StartPayTrack(9.9f, "Iap_gem_100", 1, 100);
    T().PayTrack(9.9f, "Iap_gem_100", 1, 100);
    EXPECT_EQ(Sent(), (Calls{"org.AdjustTrack.TrackEvent('buydiamond', 'zz9zzz')",
                             "org.UmengTrack.TrackPay(9.9, 'Iap_gem_100', 1, 100)",
                             "org.AdjustTrack.TrackEventValue('diamondsuccess', 'wa5hep', 9.9)"}));
    PlatformBridge::Get().ClearCalls();
    T().ChooseBuff(2, "Fire");
    EXPECT_EQ(Sent()[0], "org.TrackHelper.TrackEvent('[\"gt_choose_buff\",{\"ectype_name\":\"chapter_2\",\"buff_name\":\"Fire\"}]')");
}

TEST_F(TrackingManagerTest, ThePlayerDataReportsReachTheFacadeOnceInstalled) {
    // Sent before anything is installed, this report must be dropped and not queued: the final
    // comparison finds the calls of one FinishTutorial, not two.
    TrackingReports::Get().FinishTutorial("Move");
    EXPECT_TRUE(Sent().empty());
    InstallOnlineServices();
    TrackingReports::Get().FinishTutorial("Move");
    // Detaches the reports again before the check, so that a failed expectation cannot leave them
    // connected for later tests. The calls already recorded stay readable.
    TrackingReports::Install(nullptr);
    EXPECT_EQ(Sent(), (Calls{"org.TrackHelper.TrackEvent('[\"gt_guide_step\",{\"guide_type\":\"Move\"}]')",
                             "org.UmengTrack.TrackEvent('gt_guide_step', '{\"guide_type\":\"Move\"}')"}));
    EXPECT_EQ(T().gameObject().name(), "TrackingManager");
}

}  // namespace
}  // namespace game::test
