// The idle reward's table look-up and its two transactions, which are not defined yet and so
// end after one frame without changing anything.
#include <gtest/gtest.h>

#include "data/transactions/IdleCalculateAction.h"
#include "data/claims/IdleDataConfig.h"
#include "data/claims/IdleRewardAction.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

class IdleRewardTest : public TransactionFixture {
protected:
    void TearDown() override {
        TransactionFixture::TearDown();
        // The table set through the static SetTable outlives the test object, so without this
        // reset the next test in the process would read the rows left here.
        IdleDataConfig::Reset();
    }
};

TEST_F(IdleRewardTest, TheRowForAClearedLevelIsTheLastOneNotAboveIt) {
    IdleDataConfig::SetTable(ParseText<rec::IdleDataConfig>(R"(
        idleDatas { level: 2 maxSeconds: 100 }
        idleDatas { level: 5 maxSeconds: 500 }
        idleDatas { level: 9 maxSeconds: 900 }
    )"));
    // Level 4 is past the row for 2 but short of the one for 5, so it reads 100. Levels 0 and 1
    // lie below the first row and read 0, and 50 stays on the last row.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 100}, {4, 100}, {5, 500}, {8, 500}, {9, 900}, {50, 900}};
    for (auto [level, maxSeconds] : cases)
        EXPECT_EQ(IdleDataConfig::GetIns().GetIdleDataByClearLevel(level).maxseconds(), maxSeconds) << level;
    // With no rows the look-up still returns a message that can be read; a size of 0 means that
    // none of its fields is set.
    IdleDataConfig::SetTable({});
    EXPECT_EQ(IdleDataConfig::GetIns().GetIdleDataByClearLevel(3).ByteSizeLong(), 0u);
}

TEST_F(IdleRewardTest, BothTransactionsEndAfterOneFrameWithoutAResultAndTheReadOutsAreNeutral) {
    SignIn();
    // This must be a copy: a reference would follow the record and make the comparison at the end
    // pass whatever changed.
    const rec::PrefileData before = Rec();
    bool called = false;
    auto calc = std::make_shared<IdleCalculateAction>(Caller("idle"), [&](DataAction&) { called = true; });
    Runner().AddAction(calc);
    EXPECT_EQ(Runner().PendingCount(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(Runner().PendingCount(), 0u);
    // The callback runs although the action has no result, so a caller has to look at reslt
    // itself.
    EXPECT_TRUE(called);
    EXPECT_FALSE(calc->reslt);
    auto claim = Run(std::make_shared<IdleRewardAction>(calc, true, Caller("idle"), nullptr));
    EXPECT_FALSE(claim->reslt);
    EXPECT_TRUE(claim->itemlist.empty());
    EXPECT_EQ(Rec().SerializeAsString(), before.SerializeAsString());

    engine::LogCapture log;
    EXPECT_TRUE(calc->GetItemDataIDList().empty());
    EXPECT_EQ(calc->GetEquipQualityByIndex(0), 0);
    EXPECT_EQ(calc->GetCanVedioTime() + calc->GetVedioPower() + calc->GetMaxSeconds() + calc->GetGoldNum(), 0);
    // The null entry is left out of the id list. Index 0 is gold, which has no quality and is
    // logged, and index 5 is past the end; both give 0.
    calc->m_itemlist = std::vector<const rec::ItemData*>{ItemDataConfig::GetIns().GetItemData(10034), nullptr};
    EXPECT_EQ(calc->GetItemDataIDList(), std::vector<int>{10034});
    EXPECT_EQ(calc->GetEquipQualityByIndex(0), 0);
    EXPECT_TRUE(log.Contains("is not equipment"));
    EXPECT_EQ(calc->GetEquipQualityByIndex(5), 0);
}

}  // namespace
}  // namespace game::test
