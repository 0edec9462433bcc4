// The talent page: where the level-up highlight hops and lands, a level-up through the page with
// its result popup, and choosing a rune in the detail popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "tests/ui/meta/tasks/BoardsFixture.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/talent/TalentHop.h"
#include "ui/meta/talent/UIRuneItem.h"
#include "ui/meta/talent/UITalentBoard.h"
#include "ui/meta/talent/UITalentInfo.h"
#include "ui/meta/talent/UITalentLevelUpInfo.h"

namespace game::test {
namespace {

// Plan takes its randomness from the callback, so scripted draws fix the whole path. A draw that
// names the current cell is thrown away: with candidates 0, 4, 8, the draws 2, 2, 1 give 8,
// nothing, then 4. That is how nine draws make six hops before the landing on the target. With no
// candidates the path is just the target.
TEST(TalentHop, HopsTwicePerCandidateNeverRepeatingACellAndEndsOnTheDrawnTalent) {
    struct Case {
        std::vector<int> candidates;
        int target;
        std::deque<int> draws;
        std::vector<int> hops;
    };
    const Case cases[] = {
        {{}, 5, {}, {5}},
        {{3}, 3, {0, 0}, {3, 3, 3}},             // one candidate: the same cell twice, then the landing
        {{1, 2}, 2, {0}, {1, 2, 1, 2, 2}},        // a source stuck on one cell still alternates
        {{0, 4, 8}, 8, {2, 2, 1, 1, 0, 2, 2, 0, 1}, {8, 4, 0, 8, 0, 4, 8}},
        {{0, 4, 8}, 0, {7, -3, 1, 1, 2, 0}, {8, 0, 4, 8, 0, 4, 0}},  // out of range: clamped
    };
    for (const Case& c : cases) {
        // The lambda uses up its queue, so it works on a copy and leaves the const case intact.
        std::deque<int> draws = c.draws;
        auto draw = [&draws](int) {
            // An exhausted script returns 0 forever, which acts as a stuck source. In the last
            // case the highlight already stands on 0 when the draws run out, and the sixth hop
            // still moves on to 4.
            if (draws.empty()) return 0;
            const int d = draws.front();
            draws.pop_front();
            return d;
        };
        EXPECT_EQ(TalentHop::Plan(c.candidates, c.target, draw), c.hops) << c.candidates.size() << " -> " << c.target;
    }
}

class TalentPageTest : public BoardsFixture {
protected:
    static UITalentBoard& Page(UIMain& lobby) {
        return *lobby.ScrollPage->uipagelist[ScrollPage::Talent]->GetComponent<UITalentBoard>();
    }
    static int Level(int slot) { return Rec().talentlevels(slot); }
};

TEST_F(TalentPageTest, ALevelUpHopsOverTheCandidatesAndLandsOnTheRaisedTalent) {
    Rec().set_talentlevels(0, 4);
    UITalentBoard& page = Page(LobbyAt(ScrollPage::Talent));
    const std::vector<int> candidates = page.Candidates();
    ASSERT_EQ(candidates.size(), 9u);
    TapButton("TalentLevelUpButton");
    // The second press comes before the first level-up has finished; the count of 1 and the single
    // charge of 200 gold below show that it adds nothing.
    TapButton("TalentLevelUpButton");
    RunUntilSettled();
    EXPECT_FALSE(page.CanClick());
    Run(5);
    ASSERT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UITalentLevelUpInfo);
    EXPECT_TRUE(page.CanClick());
    EXPECT_EQ(Rec().talentlevelupcount(), 1);
    EXPECT_EQ(Rec().gold(), 10000 - 200);
    const std::vector<int>& hops = page.LastHops();
    ASSERT_EQ(hops.size(), 2 * candidates.size() + 1);
    // The loop stops before the landing, because the last hop may already stand on the drawn
    // talent and the landing then repeats it. With nine candidates that is 18 hops checked out of
    // 19 entries.
    for (size_t i = 0; i + 1 < hops.size(); ++i) {
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), hops[i]), candidates.end()) << hops[i];
        if (i > 0) EXPECT_NE(hops[i], hops[i - 1]);
    }
    EXPECT_EQ(Level(hops.back()), 1) << "the highlight landed on slot " << hops.back();
    int raised = 0;
    // Slot 0 was seeded with level 4 and is left out, so a sum of 1 means a single level went to a
    // single talent.
    for (int slot = 1; slot < 9; ++slot) raised += Level(slot);
    EXPECT_EQ(raised, 1);
}

TEST_F(TalentPageTest, ARuneIsChosenOnlyOnceReachedAndALockedTalentOpensNothing) {
    Rec().set_talentlevels(0, 4);  // rune 1 opens at 3, rune 2 at 6
    LobbyAt(ScrollPage::Talent);
    TapButton("TalentItem1");
    EXPECT_EQ(LastToast(), "Locked");
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);

    TapButton("TalentItem0");
    UITalentInfo* info = UIManager::Ins->GetTopUIRes().Get<UITalentInfo>(UIType::UITalentInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->choosebtn->interactable());
    EXPECT_EQ(info->runedes->text(), "");
    // Rune 2 is still out of reach at level 4, so tapping it must leave the choose button
    // disabled.
    TapButton("RuneItem2");
    EXPECT_FALSE(info->choosebtn->interactable());
    TapButton("RuneItem1");
    EXPECT_TRUE(info->choosebtn->interactable());
    EXPECT_NE(info->runedes->text(), "");
    TapButton("TalentChooseButton");
    RunUntilSettled();
    Run(0.5f);
    EXPECT_EQ(Rec().talentrunes(0), 1);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);

    // Opened again, the chosen rune is selected.
    TapButton("TalentItem0");
    // The popup was closed after the choice, so its pointer is fetched anew instead of reusing the
    // old one.
    info = UIManager::Ins->GetTopUIRes().Get<UITalentInfo>(UIType::UITalentInfo);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Chosen(), nullptr);
    EXPECT_EQ(info->Chosen()->m_runeindex, 1);
}

}  // namespace
}  // namespace game::test
