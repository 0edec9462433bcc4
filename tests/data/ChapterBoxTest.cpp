// Chapter boxes: seeding the claim states, the box the level page shows, the rewards, and the
// claim transaction with its refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"
#include "data/claims/LevelRewardAction.h"
#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "tests/data/ShippedTables.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// Normal chain A(1) -> B(2) -> C(3) over chapters 1 and 2; hard chain 1 -> 2 with the same ids.
const char* kBoxTable = R"(
levelRewardDatas { ID: 1 group: 1 passLevel: 5 rewardItemIds: 10034 rewardItemCount: 500 }
levelRewardDatas { ID: 2 group: 1 passLevel: 10 preRewardId: 1 rewardItemIds: [190001, 999] rewardItemCount: [9, 1] }
levelRewardDatas { ID: 3 group: 2 passLevel: 5 preRewardId: 2 rewardItemIds: [40001, 20035, 170001] rewardItemCount: [3, 20, 4] }
hardlevelRewardDatas { ID: 1 levelmode: 1 group: 1 passLevel: 4 rewardItemIds: 10034 rewardItemCount: 100 }
hardlevelRewardDatas { ID: 2 levelmode: 1 group: 1 passLevel: 8 preRewardId: 1 rewardItemIds: 20035 rewardItemCount: 10 }
)";

// Runs each test against the small table above, with a signed-in player and a listener that counts
// box change events.
class ChapterBoxTest : public TransactionFixture {
protected:
    // The test table is put in place before sign-in and before the first call to Boxes, so the
    // claim states are seeded from it.
    void SetUp() override {
        TransactionFixture::SetUp();
        LevelRewardConfig::SetTable(ParseText<rec::LevelRewardConfig>(kBoxTable));
        SignIn();
        GameMain::GetIns().GetGameEventSystem().AddListener(
            GameEvent::LevelRewardChange, engine::SceneObject::Create("box listener"),
            [this](EventData&) { ++boxEvents; }, 0);
    }
    // Drops the test table, which would otherwise stay in the shared config for later tests.
    void TearDown() override {
        TransactionFixture::TearDown();
        LevelRewardConfig::Reset();
    }
    // Not a plain getter: the access also adds missing claim states to the player's record, so
    // some tests call it as a statement for that effect alone.
    static LevelRewardConfig& Boxes() { return LevelRewardConfig::GetIns(); }
    static const rec::LevelRewardData* Box(int id, int mode) { return Boxes().GetLevelRewardByID(id, mode); }
    // Hands back the finished action, so that a test can read its result flag and the items it
    // granted.
    std::shared_ptr<LevelRewardAction> Claim(const rec::LevelRewardData* box) {
        return Run(std::make_shared<LevelRewardAction>(box, Caller(), nullptr));
    }
    // Returns -1 when no box is current, which no box in these tables uses as its id.
    static int CurrentId(int mode) {
        const rec::LevelRewardData* box = Boxes().GetCurrLevelRewardData(mode);
        return box ? box->id() : -1;
    }
    // Chapters count from 0 here but box groups count from 1: Clear(0, 1, 5) clears five maps of
    // normal chapter 2, enough for box 3.
    static void Clear(int mode, int chapter, int maps) { PrefileData::GetIns()->SetLevelData(mode, chapter, maps); }
    static std::vector<int> Ids(const LevelRewardConfig::BoxList& list) {
        std::vector<int> ids;
        for (const rec::LevelRewardData* b : list) ids.push_back(b->id());
        return ids;
    }

    // Raised by the listener from SetUp on each LevelRewardChange event.
    int boxEvents = 0;
};

TEST_F(ChapterBoxTest, TheFirstUseSeedsEveryBoxUnclaimedAndWritesLaterUsesWriteNothing) {
    Rec().set_gold(55);  // not written yet
    Boxes();
    ASSERT_EQ(Rec().levelboxstates_size(), 3);
    ASSERT_EQ(Rec().hardlevelboxstates_size(), 2);
    for (const auto& e : Rec().levelboxstates()) EXPECT_EQ(e.value(), 0);
    // Gold serves as a marker. Nothing else has saved the record, so 55 on disk shows that the
    // seeding wrote it; further down, 66 staying off the disk shows that a second access did not.
    EXPECT_EQ(OnDisk().gold(), 55);
    EXPECT_EQ(OnDisk().levelboxstates_size(), 3);

    Rec().set_gold(66);
    Boxes();
    EXPECT_EQ(OnDisk().gold(), 55) << "nothing added, nothing written";
    EXPECT_EQ(Rec().levelboxstates_size(), 3);

    // A box added to the table later is picked up, claims made before are kept.
    Rec().mutable_levelboxstates(0)->set_value(1);
    rec::LevelRewardConfig grown = ParseText<rec::LevelRewardConfig>(kBoxTable);
    grown.add_levelrewarddatas()->set_id(4);
    LevelRewardConfig::SetTable(grown);
    // Only id 4 lacks a state, so the list grows from 3 to 4 and the claim mark set on the first
    // entry must survive.
    Boxes();
    ASSERT_EQ(Rec().levelboxstates_size(), 4);
    EXPECT_EQ(Rec().levelboxstates(0).value(), 1);
    EXPECT_EQ(OnDisk().levelboxstates_size(), 4);
}

TEST_F(ChapterBoxTest, TheCurrentBoxWalksEachModesChainOnItsOwnClaimsAndStaysOnTheLastBox) {
    // Exactly enough maps for every box: 5 and 10 in normal chapter 1, 5 in chapter 2, and 4 and 8
    // in the hard chapter. No claim below can be refused for lack of progress.
    Clear(0, 0, 10);
    Clear(0, 1, 5);
    Clear(1, 0, 8);
    struct Step {
        int claimId, claimMode;  // 0 claims nothing
        int normal, hard;        // current box afterwards
    };
    // Claiming normal boxes 1 and 2 moves the normal mode on to 3 but leaves the hard mode on 1,
    // although both chains use the same ids. Claiming the last box of a chain leaves it current,
    // as 3 does in normal mode and 2 in hard mode.
    const Step steps[] = {
        {0, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 1}, {3, 0, 3, 1}, {1, 1, 3, 2}, {2, 1, 3, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "after claiming " << s.claimId << " of mode " << s.claimMode);
        if (s.claimId) { ASSERT_TRUE(Claim(Box(s.claimId, s.claimMode))->reslt); }
        EXPECT_EQ(CurrentId(0), s.normal);
        EXPECT_EQ(CurrentId(1), s.hard);
    }
}

TEST_F(ChapterBoxTest, BoxesAreGroupedByChapterAndABrokenChainShowsNoBox) {
    rec::LevelRewardConfig table = ParseText<rec::LevelRewardConfig>(R"(
        levelRewardDatas { ID: 6 group: 2 passLevel: 2 preRewardId: 5 }
        levelRewardDatas { ID: 7 group: 1 passLevel: 1 }
        levelRewardDatas { ID: 5 group: 1 passLevel: 1 preRewardId: 99 }
        levelRewardDatas { ID: 8 group: 3 passLevel: 1 preRewardId: 5 }
    )");
    LevelRewardConfig::SetTable(table);
    engine::LogCapture log;
    // The list follows the chapters first and the table order within a chapter: 7 and 5 belong to
    // chapter 1, 6 to chapter 2. Box 8 names chapter 3, so it is logged and left out.
    EXPECT_EQ(Ids(Boxes().GetAllLevelRewardDatas(0)), (std::vector<int>{7, 5, 6}));
    EXPECT_TRUE(log.Contains("box 8 names chapter 3"));
    EXPECT_EQ(Ids(Boxes().GetAllLevelRewardDatas(1)), std::vector<int>{});
    // 7 is the only box without a predecessor, so it can start the chain even though it is not the
    // first row.
    EXPECT_EQ(CurrentId(0), 7);
    // With 7 claimed, 5 waits for a box that does not exist and 6 and 8 wait for 5: nothing is
    // current, because the last box in chapter order (6) is not claimed.
    for (auto& e : *Rec().mutable_levelboxstates())
        if (e.key() == 7) e.set_value(1);
    EXPECT_EQ(CurrentId(0), -1);
    // The hard mode has no boxes at all in this table, which also means no current box.
    EXPECT_EQ(CurrentId(1), -1);
}

TEST_F(ChapterBoxTest, RewardsTakeTheirCountForCurrenciesZeroForEquipmentAndOneOtherwise) {
    struct Case {
        int id;
        std::vector<std::pair<int, int>> items;  // (item id, count or quality)
    };
    // The amounts can differ from the table's counts: 190001 is configured with 9 and gives 1,
    // 40001 is configured with 3 and gives 0, while 10034 and 20035 keep their 500 and 20.
    const Case cases[] = {
        {1, {{10034, 500}}},
        {2, {{190001, 1}}},  // the unknown item 999 is skipped
        {3, {{40001, 0}, {20035, 20}, {170001, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::pair<int, int>> got;
        // An item with equipment data is compared by its quality, any other by its count, so one
        // kind of pair serves for both.
        for (const auto& item : LevelRewardData::RewardItemDataList(*Box(c.id, 0)))
            got.emplace_back(item->itemplantformid(), item->has_equip() ? item->equip().quality() : Item::Count(*item));
        EXPECT_EQ(got, c.items);
    }
}

TEST_F(ChapterBoxTest, AClaimGrantsMarksWritesTellsAndReportsOnce) {
    Clear(0, 0, 5);
    Clear(1, 0, 4);
    struct Case {
        int id, mode, gold;
        const char* gain;
        const char* finish;
    };
    // Gold adds up over the cases: 500 from the normal box, then 600 after the hard box's 100. The
    // level name in the finish report is built from group and pass level, so normal box 1 gives
    // Level_1_5 and hard box 1 gives Level_1_4.
    const Case cases[] = {
        {1, 0, 500, "GetCurrecy|1|LevelReward|500", "FinishTask|LevelBoxReward:Level_1_5|1"},
        {1, 1, 600, "GetCurrecy|1|hardLevelReward|100", "FinishTask|hardLevelBoxReward:Level_1_4|1"},
    };
    int events = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Emptied for each case, so that lines reported by the first claim cannot satisfy the
        // checks of the second.
        reports.lines.clear();
        auto claim = Claim(Box(c.id, c.mode));
        Frame();
        EXPECT_TRUE(claim->reslt);
        EXPECT_EQ(Rec().gold(), c.gold);
        EXPECT_EQ(OnDisk().gold(), c.gold);
        EXPECT_TRUE(LevelRewardData::IsGetReward(*Box(c.id, c.mode)));
        EXPECT_TRUE(Reported(c.gain));
        EXPECT_TRUE(Reported(c.finish));
        // The exact count matters: one claim must raise one event and refresh the red point once,
        // so a doubled notification fails here.
        EXPECT_EQ(boxEvents, ++events);
        EXPECT_EQ(RedPointManager::GetIns().RefreshCount(RedPointType::LevelReward), events);
        ASSERT_EQ(claim->itemlist.size(), 1u);
        // The item holds only this claim's amount, not the running total: 500 - 0 for the normal
        // box and 600 - 500 for the hard one.
        EXPECT_EQ(Item::Count(*claim->itemlist[0]), c.gold - (c.mode ? 500 : 0));
    }
    EXPECT_FALSE(LevelRewardData::IsGetReward(*Box(2, 0)));
    EXPECT_EQ(OnDisk().levelboxstates(0).value(), 1);
    EXPECT_EQ(OnDisk().hardlevelboxstates(0).value(), 1);
}

TEST_F(ChapterBoxTest, ClaimsOfBoxesNotOpenAlreadyClaimedUnlistedOrEmptyGrantNothing) {
    Clear(0, 0, 10);
    Boxes();
    ASSERT_TRUE(Claim(Box(1, 0))->reslt);
    // Both variants are copies of box 2, which is open at this point: ten maps are cleared and box
    // 1 is claimed. The altered field is then the only reason left for a refusal.
    rec::LevelRewardData unlisted = *Box(2, 0);
    unlisted.set_id(42);
    rec::LevelRewardData empty = *Box(2, 0);
    empty.clear_rewarditemids();
    struct Case {
        const char* name;
        const rec::LevelRewardData* box;
        const char* log;
    };
    // An empty log text means that the case makes no demand on what is logged.
    const Case cases[] = {
        {"claimed already", Box(1, 0), "claimed already"},
        {"chapter 2 not cleared", Box(3, 0), "not cleared far enough"},
        {"hard chapter not cleared", Box(1, 1), "not cleared far enough"},
        {"not in the claim states", &unlisted, "not listed"},
        {"no rewards", &empty, ""},
        {"no box", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole record is copied and later compared in serialized form, so a refused claim
        // that touches any field is noticed, not just gold or claim states.
        const rec::PrefileData before = Rec();
        engine::LogCapture log;
        auto claim = Claim(c.box);
        EXPECT_FALSE(claim->reslt);
        EXPECT_EQ(Rec().SerializeAsString(), before.SerializeAsString());
        if (*c.log) { EXPECT_TRUE(log.Contains(c.log)); }
    }
    // The single refresh comes from the successful claim at the top; the six refusals must add
    // none.
    EXPECT_EQ(RedPointManager::GetIns().RefreshCount(RedPointType::LevelReward), 1);
}

TEST_F(ChapterBoxTest, TheLevelPageOffersABoxOnlyWhenItsCurrentBoxIsOpenAndUnclaimed) {
    struct Case {
        int mode, normalMaps, hardMaps;
        bool claimFirst, offered;
    };
    // Box 1 needs 5 normal maps, so 4 is too few and 5 is enough. With box 1 claimed the current
    // box is 2, which needs 10, so 9 fails and 10 passes. The hard cases show that each mode looks
    // at its own progress: 10 normal maps do not help when only 3 of the 4 hard ones are cleared.
    const Case cases[] = {
        {0, 4, 0, false, false}, {0, 5, 0, false, true}, {0, 9, 0, true, false},
        {0, 10, 0, true, true},  {1, 10, 3, false, false}, {1, 0, 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.normalMaps << " " << c.hardMaps);
        // All cases share one player record, so a claim mark set by an earlier case has to be
        // cleared first.
        for (auto* states : {Rec().mutable_levelboxstates(), Rec().mutable_hardlevelboxstates()})
            for (auto& e : *states) e.set_value(0);
        Clear(0, 0, c.normalMaps);
        Clear(1, 0, c.hardMaps);
        // IsExitReward takes no mode and judges the one selected in the player's record.
        PrefileData::GetIns()->SetLevelMode(c.mode);
        if (c.claimFirst) { Rec().mutable_levelboxstates(0)->set_value(1); }
        EXPECT_EQ(Boxes().IsExitReward(), c.offered);
    }
}

// Uses the shipped tables and no fixture, since neither a player nor a running game is needed to
// check them.
TEST(ChapterBoxContentTest, EveryShippedBoxBelongsToAChapterOfItsModeAndFormsOneChain) {
    auto table = Shipped<rec::LevelRewardConfig>("LevelRewardConfig.bytes.LevelRewardConfig.txtpb");
    auto modes = Shipped<rec::GameModeConfig>("GameModeConfig.bytes.GameModeConfig.txtpb");
    const std::set<int> items = ShippedItemIds();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const auto& boxes = mode == 0 ? table.levelrewarddatas() : table.hardlevelrewarddatas();
        const auto& chapters = modes.gamemodedatas(mode).leveldatas();
        ASSERT_GT(boxes.size(), 0);
        std::set<int> ids;
        for (const rec::LevelRewardData& b : boxes) {
            SCOPED_TRACE(b.id());
            EXPECT_EQ(b.levelmode(), mode);
            // These two stop the test before the group is used as an index. Groups count from 1
            // and the chapter list from 0, hence the - 1 in the lookup.
            ASSERT_GE(b.group(), 1);
            ASSERT_LE(b.group(), chapters.size());
            auto chapter = Shipped<rec::GameLevelData>("level/" + chapters.Get(b.group() - 1) + ".bytes.GameLevelData.txtpb");
            // A pass level above the number of maps in the chapter could never be reached, and its
            // box would never open.
            EXPECT_GT(b.passlevel(), 0);
            EXPECT_LE(b.passlevel(), chapter.maxlevelcount());
            // One chain: each box needs the one before it.
            EXPECT_EQ(b.prerewardid(), ids.empty() ? 0 : *ids.rbegin());
            // The set also supplies the expected predecessor of the next box, its largest id so
            // far. Ids 1, 2, 3 must therefore name 0, 1, 2 and have to rise along the table.
            EXPECT_TRUE(ids.insert(b.id()).second);
            // Items and counts are matched by position, so the two lists must have the same
            // length.
            ASSERT_EQ(b.rewarditemids_size(), b.rewarditemcount_size());
            for (int id : b.rewarditemids()) EXPECT_TRUE(items.count(id)) << id;
        }
    }
}

}  // namespace
}  // namespace game::test
