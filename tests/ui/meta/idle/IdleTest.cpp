/*
 * Opens the idle reward and mail screens above a main screen, taps their buttons by name, and
 * checks which screen is on top, how many are pushed and what the record file holds. The fixture
 * loads a player record and builds the screen table before a test opens anything.
 */
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/meta/idle/IdleScreens.h"
#include "ui/meta/idle/UIIdleReward.h"

namespace game::test {
namespace {

// A lobby stand-in with the idle reward and mail screens from their table filler.
class IdleTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        PrefileData::LoadPrefileData("tester");
        std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
        // The filler adds its entries to a table that already holds the main screen, so it has to
        // run before the table is moved into Build.
        RegisterIdleScreens(table);
        Build(UIType::UIMain, std::move(table));
        Frame();
    }
    static UIType Top() { return UIManager::Ins->GetTopUIRes().uitype; }
    static std::optional<std::string> SavedRecord() { return engine::ReadFile(s_dir + "/PrefileData"); }
};

TEST_F(IdleTest, IdlePopupGrantsNothingStaysOpenOnARewardTapAndChangesNoData) {
    // Read from disk before the popup opens, so the last check compares the whole file and catches
    // a change to any saved field.
    const std::optional<std::string> before = SavedRecord();
    ASSERT_TRUE(before);
    Open(UIType::UIIdleReward);
    ASSERT_EQ(Top(), UIType::UIIdleReward);
    UIIdleReward* idle = UIManager::Ins->GetTopUIRes().Get<UIIdleReward>(UIType::UIIdleReward);
    EXPECT_EQ(idle->timetext->text(), "");
    Run(0.2f);
    TapButton("IdleClaimButton");
    Run(0.2f);
    TapButton("IdleVideoClaimButton");
    Run(0.2f);
    EXPECT_EQ(Top(), UIType::UIIdleReward);
    TapButton("IdleCloseButton");
    Run(0.5f);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
    EXPECT_EQ(SavedRecord(), before);
}

TEST_F(IdleTest, TimeAwayReadsAsHoursMinutesAndSeconds) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {359999, "99:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    // 3661 is 3600 + 60 + 1, hence 01:01:01. Hours don't wrap or stop at two digits, and a
    // negative time reads as zero.
    for (auto [seconds, text] : cases) EXPECT_EQ(UIIdleReward::FormatTime(seconds), text) << seconds;
}

TEST_F(IdleTest, MailRowOpensItsContentOverTheListAndClosingItReturnsToTheList) {
    Open(UIType::UIEmail);
    ASSERT_EQ(Top(), UIType::UIEmail);
    TapButton("MailItemButton");
    EXPECT_EQ(Top(), UIType::UIEmailRewardContent);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 2);
    TapButton("MailContentCloseButton");
    EXPECT_EQ(Top(), UIType::UIEmail);
    Run(0.5f);
    TapButton("MailCloseButton");
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

}  // namespace
}  // namespace game::test
