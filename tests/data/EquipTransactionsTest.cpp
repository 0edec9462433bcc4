// Equipping, levelling and composing equipment, the video re-roll, and the attribute tables the
// equipped pieces give the hero.
#include <gtest/gtest.h>

#include "combat/actors/TotalAttData.h"
#include "data/upgrades/EquipBuildAction.h"
#include "data/equipment/EquipData.h"
#include "data/upgrades/EquipItemAction.h"
#include "data/upgrades/EquipLevelUpAction.h"
#include "data/upgrades/EquipQualityUpAction.h"
#include "data/inventory/ItemConfig.h"
#include "data/upgrades/VedioAgainEquipUpQulityAction.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// Pieces of every kind the tests need, on top of the shared table.
const std::string kEquipTable = std::string(kItemTable) + R"(
itemDatas { key: 50001 value { ID: 50001 itemType: Wing equipData { maxQuality: 5 baseAtt: 1 attDatas: [3, 3003] attValues: [0.05, 0.1] baseValueMul: 1 } } }
itemDatas { key: 70001 value { ID: 70001 itemType: Chest equipData { maxQuality: 5 baseAtt: 301 attDatas: [3004, 301] attValues: [0.5, 50] baseValueMul: 8 } } }
itemDatas { key: 90001 value { ID: 90001 itemType: Foot equipData { maxQuality: 5 baseAtt: 3007 attDatas: [303] attValues: [0.25] baseValueMul: 0.01 } } }
)";

// Runs equipment transactions against a signed-in player whose item table holds the extra pieces
// above. Pieces go straight into the record with AddPiece, as item id, quality, level and worn
// position, and each transaction is then judged by the record in memory, the saved copy on disk,
// the reports and the events.
class EquipTransactionsTest : public TransactionFixture {
protected:
    // The table is replaced after the base set-up and before signing in, so the extra pieces are
    // already configured when the player's record comes into use.
    void SetUp() override {
        TransactionFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kEquipTable.c_str()));
        SignIn();
    }
    // Finds a piece by its own id in the record. Checks made after a transaction go through this
    // rather than through a pointer taken before it.
    static rec::Item* Piece(int id) { return ItemConfig::GetIns().GetEquipByID(id); }
    // The first piece in the list is the one improved and kept; the others are consumed. The order
    // of the list therefore matters to every caller.
    static std::shared_ptr<EquipQualityUpAction> Compose(std::vector<rec::Item*> pieces) {
        return std::make_shared<EquipQualityUpAction>(pieces, Caller(), nullptr);
    }
    // Pins the next compose roll to the integer draw.
    static void Draw(int value) {
        // The half puts the draw in the middle of its hundredth: 39 becomes 0.395, which is 39.5
        // on a scale of 100, so rounding cannot push it over to a neighbouring integer. The source
        // returns the same number on each call until it is replaced.
        DataRandom::SetSource([value] { return (value + 0.5) / 100.0; });
    }
};

// Both wings belong in position 2. The old one starts there and the new one in the bag, so putting
// the new one on has to move two pieces in one transaction.
TEST_F(EquipTransactionsTest, PuttingOnReplacesTheWornPieceOfItsTypeAndTakingOffIsAnnounced) {
    rec::Item* oldWing = AddPiece(50001, 0, 0, 2);
    rec::Item* newWing = AddPiece(50001, 2, 0);
    // The ids are read before the transaction runs, so the later checks do not depend on these two
    // pointers staying valid.
    const int oldId = oldWing->id(), newId = newWing->id();
    auto on = Run(std::make_shared<EquipItemAction>(newWing, true, Caller(), nullptr));
    EXPECT_TRUE(on->reslt);
    EXPECT_EQ(Piece(oldId)->equip().equippos(), 0);
    EXPECT_EQ(Piece(newId)->equip().equippos(), 2);
    // Index 1 is the new wing, the second piece added. Reading it from disk shows that the change
    // was saved and not just made in memory.
    EXPECT_EQ(OnDisk().equiplist(1).equip().equippos(), 2);
    EXPECT_TRUE(events.empty());
    // The totals follow the worn pieces: quality 2 reached the wing's 3003 step.
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::EquipAttRate), 0.1f);

    // Putting on a piece that is already worn must leave it worn; the request is not a toggle.
    Run(std::make_shared<EquipItemAction>(Piece(newId), true, Caller(), nullptr));
    EXPECT_EQ(Piece(newId)->equip().equippos(), 2);

    auto off = Run(std::make_shared<EquipItemAction>(Piece(newId), false, Caller(), nullptr));
    EXPECT_TRUE(off->reslt);
    EXPECT_EQ(Piece(newId)->equip().equippos(), 0);
    // The list covers all three transactions so far, so its single entry comes from taking off.
    // Both requests to put on were silent.
    EXPECT_EQ(events, (std::vector<std::string>{"Equip"}));
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::EquipAttRate), 0.0f);

    // The copy differs from an owned piece in its id alone, so the refusal shows that ownership
    // goes by id and not by the item's contents.
    rec::Item stranger = *Piece(newId);
    stranger.set_id(99);
    engine::LogCapture log;
    auto missing = Run(std::make_shared<EquipItemAction>(&stranger, true, Caller(), nullptr));
    EXPECT_FALSE(missing->reslt);
    EXPECT_TRUE(log.Contains("piece 99 is not owned"));
}

// The price grows with the next level: 200 gold and 1 material for level 1, 1000 gold and 5
// material for level 5. The guns draw on the weapon stack and the chest pieces on the equipment
// stack.
TEST_F(EquipTransactionsTest, LevellingCostsGoldAndMaterialOfThePiecesKind) {
    struct Case {
        int itemid, quality, level, gold, material;  // material -1: no stack yet
        bool reslt;
        // State 0 means levelled, 1 too little material, 2 too little gold, and -1 that no answer
        // was set because the piece is at its cap. A shortage still leaves reslt true; the cap
        // makes it false.
        int state, goldAfter, materialAfter, levelAfter;
    };
    // The refusals sit one unit short of the price of level 5: 999 gold against 1000, then 4
    // material against 5. Each has enough of the other resource, so the state names the right
    // shortage.
    const Case cases[] = {
        {40001, 0, 0, 200, 1, true, 0, 0, 0, 1},
        {60002, 0, 4, 1500, 7, true, 0, 500, 2, 5},
        {40001, 0, 4, 999, 9, true, 2, 999, 9, 4},
        {40001, 0, 4, 1000, 4, true, 1, 1000, 4, 4},
        {60002, 0, 0, 500, -1, true, 1, 500, -1, 0},
        {40001, 0, 10, 9999, 99, false, -1, 9999, 99, 10},  // quality 0 caps at level 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.itemid << " level " << c.level);
        // Each case needs an empty record: the saved piece is read at index 0, and a stack left by
        // an earlier case would hide the missing-stack case.
        Rec().clear_equiplist();
        Rec().clear_weaponplus();
        Rec().clear_equipplus();
        const bool weapon = c.itemid == 40001;
        if (c.material >= 0) *(weapon ? Rec().mutable_weaponplus() : Rec().mutable_equipplus()) = *ItemData::Reward(weapon ? 180067 : 180069, c.material);
        Rec().set_gold(c.gold);
        rec::Item* piece = AddPiece(c.itemid, c.quality, c.level);
        // Cleared after the set-up, so that whatever is listed afterwards comes from the
        // transaction alone.
        reports.lines.clear();
        events.clear();
        auto up = Run(std::make_shared<EquipLevelUpAction>(piece, Caller(), nullptr));
        EXPECT_EQ(up->reslt, c.reslt);
        EXPECT_EQ(up->state, c.state);
        EXPECT_EQ(Rec().gold(), c.goldAfter);
        const rec::Item& stack = weapon ? Rec().weaponplus() : Rec().equipplus();
        EXPECT_EQ(c.material >= 0 ? Item::Count(stack) : -1, c.materialAfter);
        EXPECT_EQ(up->Piece()->equip().level(), c.levelAfter);
        if (c.state == 0) {
            const std::string label = weapon ? "WeaponPlus" : "EquipPlus";
            // For the first case this expects "CostCurrecy|1|WeaponPlus|200" and then
            // "EquipPlus||1": the price is reported before the new level.
            EXPECT_EQ(reports.lines, (std::vector<std::string>{"CostCurrecy|1|" + label + "|" + std::to_string(c.gold - c.goldAfter),
                                                               "EquipPlus||" + std::to_string(c.levelAfter)}));
            EXPECT_EQ(events, (std::vector<std::string>{"Currency:1", "Material", "Equip"}));
            EXPECT_EQ(OnDisk().equiplist(0).equip().level(), c.levelAfter);
        } else {
            EXPECT_TRUE(reports.lines.empty());
        }
    }
}

// The improved piece brings 20. Each further piece adds 40 if it is of the same record, 20 if it
// shares only the type, and 10 otherwise. The composes are never run, so pieces left in the record
// by earlier cases do not matter: the chance depends on the list.
TEST_F(EquipTransactionsTest, TheComposeChanceCountsEachListedPiece) {
    struct Case {
        std::vector<int> others;  // item ids listed after the improved 60002
        float rate;
    };
    const Case cases[] = {
        {{60002, 60002}, 100},  // 20 + 40 + 40
        {{40001, 50001}, 40},   // 20 + 10 + 10
        {{60001, 60001}, 60},   // 20 + 20 + 20: same type, other record
        {{}, 20},
    };
    for (const Case& c : cases) {
        std::vector<rec::Item*> list = {AddPiece(60002, 1, 0)};
        for (int id : c.others) list.push_back(AddPiece(id, 1, 0));
        EXPECT_FLOAT_EQ(Compose(list)->GetRate(), c.rate);
    }
}

TEST_F(EquipTransactionsTest, AComposeSucceedsBelowItsRateAndConsumesAndRefundsEitherWay) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        // Gold, material and the daily count start from nothing, so the 1200, the 6 and the 1
        // checked below come from this compose alone.
        Rec().clear_equiplist();
        Rec().set_gold(0);
        Rec().clear_weaponplus();
        Rec().set_equipdaynum(0);
        rec::Item* main = AddPiece(60002, 1, 2);
        // The refund is the sum of the three levels paid for: 1 + 2 + 3 material and 200 + 400 +
        // 600 gold.
        rec::Item* gun = AddPiece(40001, 0, 3);   // refunds 6 weapon material and 1200 gold
        rec::Item* wing = AddPiece(50001, 0, 0);  // refunds nothing
        const int mainId = main->id();
        // The rate is 20 + 10 + 10. A draw must be strictly below it, so 39 wins and 40 loses.
        Draw(success ? 39 : 40);  // the rate is 40
        reports.lines.clear();
        events.clear();
        auto compose = Run(Compose({main, gun, wing}));
        // reslt says that the compose ran, isSuccess that the roll was won. A lost roll is still a
        // completed transaction that consumes, refunds and counts.
        EXPECT_TRUE(compose->reslt);
        EXPECT_EQ(compose->isSuccess, success);
        EXPECT_FLOAT_EQ(compose->m_rate, 40);
        ASSERT_EQ(Rec().equiplist_size(), 1);
        EXPECT_EQ(Piece(mainId)->equip().quality(), success ? 2 : 1);
        // The improved piece keeps its level, whichever way the roll goes.
        EXPECT_EQ(Piece(mainId)->equip().level(), 2);
        EXPECT_EQ(Item::Count(Rec().weaponplus()), 6);
        EXPECT_EQ(Rec().gold(), 1200);
        // The unlevelled wing adds no entry. Material comes first and gold second, and the
        // assertion guards the two indexed reads below.
        ASSERT_EQ(compose->spendreturn.size(), 2u);
        EXPECT_EQ(Item::Count(*compose->spendreturn[0]), 6);
        EXPECT_EQ(Item::Count(*compose->spendreturn[1]), 1200);
        EXPECT_EQ(Rec().equipdaynum(), 1);
        rec::PrefileData disk = OnDisk();
        EXPECT_EQ(disk.equiplist_size(), 1);
        EXPECT_EQ(disk.gold(), 1200);
        EXPECT_EQ(reports.lines.front(), std::string("EquipCompose||") + (success ? "2|Success" : "1|Failure"));
        EXPECT_TRUE(Reported("GetCurrecy|1|EquipUpQuilityReturn|1200"));
        EXPECT_EQ(events, (std::vector<std::string>{"Material", "Currency:1", "Equip"}));
    }
    // Three pieces of one record always succeed, whatever the generator draws.
    DataRandom::Seed(7);
    Rec().clear_equiplist();
    // The rate is 20 + 40 + 40 = 100, above any draw below one hundred.
    auto sure = Run(Compose({AddPiece(60002, 0, 0), AddPiece(60002, 0, 0), AddPiece(60002, 0, 0)}));
    EXPECT_TRUE(sure->isSuccess);
    EXPECT_EQ(Rec().equiplist(0).equip().quality(), 1);
}

// The cases share one record of three pieces. Each refusal must leave it whole, or the count would
// be wrong for the cases that follow.
TEST_F(EquipTransactionsTest, ACompositionOfDuplicatesStrangersOrAFinishedPieceIsRefused) {
    rec::Item* main = AddPiece(60002, 1, 0);
    rec::Item* other = AddPiece(60002, 1, 0);
    rec::Item* capped = AddPiece(60001, 2, 0);  // 60001 tops out at quality 2
    rec::Item stranger = *other;
    stranger.set_id(77);
    struct Case {
        // An empty text means that the case does not check the log.
        const char* what;
        std::vector<rec::Item*> list;
        const char* log;
    };
    const Case cases[] = {
        {"a piece twice", {main, other, other}, "is listed twice"},
        {"the improved piece consumed", {main, main, other}, "is listed twice"},
        {"a piece not owned", {main, other, &stranger}, "piece 77 is not owned"},
        {"at the highest quality", {capped, main, other}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        auto refused = Run(Compose(c.list));
        EXPECT_FALSE(refused->reslt);
        EXPECT_EQ(Rec().equiplist_size(), 3);
        EXPECT_EQ(Rec().equipdaynum(), 0);
        if (*c.log) { EXPECT_TRUE(log.Contains(c.log)); }
    }
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(EquipTransactionsTest, AFailedComposeMayBeRolledAgainOnceAfterAWatchedVideo) {
    rec::Item* main = AddPiece(60002, 1, 0);
    const int mainId = main->id();
    Draw(40);
    auto compose = Run(Compose({main, AddPiece(40001, 0, 0), AddPiece(50001, 0, 0)}));
    ASSERT_FALSE(compose->isSuccess);

    // The transaction is queued by hand because the video has to be answered between its start and
    // its end. Answer does nothing when no request exists, so it must come after AddAction.
    auto notWatched = std::make_shared<VedioAgainEquipUpQulityAction>(compose, Caller(), nullptr);
    Runner().AddAction(notWatched);
    videos.Answer(2);
    Finish();
    // State 2 stands for a video not watched to the end. It leaves the one re-roll unused, as the
    // next attempt shows.
    EXPECT_FALSE(notWatched->reslt);
    EXPECT_EQ(Piece(mainId)->equip().quality(), 1);

    reports.lines.clear();
    Draw(39);
    auto again = std::make_shared<VedioAgainEquipUpQulityAction>(compose, Caller(), nullptr);
    Runner().AddAction(again);
    videos.Answer(1);
    Finish();
    EXPECT_TRUE(again->reslt);
    // The re-roll writes its result into the original compose, so a holder of that object sees the
    // success too.
    EXPECT_TRUE(compose->isSuccess);
    EXPECT_EQ(Piece(mainId)->equip().quality(), 2);
    EXPECT_EQ(Rec().vedioagainequipupqulitynum(), 1);
    EXPECT_EQ(OnDisk().equiplist(0).equip().quality(), 2);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"ClickVidio|VedioAgainEquipUpQulity", "PlayVedioStart|VedioAgainEquipUpQulity",
                                                       "EquipCompose||2|Success", "PlayVedioEnd|VedioAgainEquipUpQulity|1"}));

    // No second re-roll, and none for a compose that succeeded: refused before any video.
    reports.lines.clear();
    engine::LogCapture log;
    // The flag is set by hand to separate the two reasons for refusal: first a failed compose that
    // was already rolled again, then a successful one.
    compose->isSuccess = false;
    auto twice = Run(std::make_shared<VedioAgainEquipUpQulityAction>(compose, Caller(), nullptr));
    compose->isSuccess = true;
    auto won = Run(std::make_shared<VedioAgainEquipUpQulityAction>(compose, Caller(), nullptr));
    EXPECT_FALSE(twice->reslt);
    EXPECT_FALSE(won->reslt);
    EXPECT_TRUE(log.Contains("already rolled again"));
    EXPECT_TRUE(log.Contains("ran and failed"));
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(Piece(mainId)->equip().quality(), 2);
}

// An entry is picked by level times 6 plus quality, then multiplied by baseValueMul. Quality steps
// add up: quality 2 gives the first two attribute entries of the piece.
TEST_F(EquipTransactionsTest, EquippedPiecesGiveTheHeroTheirScaledMainAndQualityAttributes) {
    const rec::ItemData& chest = *ItemDataConfig::GetIns().GetItemData(70001);
    const rec::ItemData& foot = *ItemDataConfig::GetIns().GetItemData(90001);
    // Quality 0: the main attribute alone (entry 1 x 6 + 0 = 11, times 8).
    EXPECT_EQ(EquipData::GetEquipAtts(chest, 0, 1), (AttTable{{AttType::Hp, 88}}));
    // Level 0 and quality 2 pick entry 2, whose value is 3, so Hp is 24 plus the flat 50 of the
    // second step.
    EXPECT_EQ(EquipData::GetEquipAtts(chest, 2, 0), (AttTable{{AttType::Hp, 3 * 8 + 50.0f}, {AttType::EquipHpRate, 0.5f}}));
    EXPECT_EQ(EquipData::GetEquipTotalAtts(chest, 2, 0), (AttTable{{AttType::EquipHpRate, 0.5f}}));
    // Entry 1 holds 2, times 0.01. The foot piece's own 303 step is reached as well but is left
    // out of the totals, as the chest's 301 is.
    EXPECT_EQ(EquipData::GetEquipTotalAtts(foot, 1, 0), (AttTable{{AttType::GameExpRate, 0.02f}}));

    // Worn: the chest's 3004 step raises every Hp main attribute by half.
    AddPiece(70001, 2, 0, 4);
    AddPiece(40001, 0, 0);  // in the bag: counts for nothing
    // AddPiece bypasses the transactions, so the totals have to be rebuilt by hand before they are
    // read.
    TotalAttData::GetIns().ReloadTotalAtt();
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::EquipHpRate), 0.5f);
    AttTable hero = HeroAttributeSource::Get().EquipAtts();
    // The rate scales the main attribute and not the flat step: 1.5 x 24 + 50 = 86.
    EXPECT_FLOAT_EQ(hero.Get(AttType::Hp), 1.5f * 3 * 8 + 50);
    EXPECT_FLOAT_EQ(hero.Get(AttType::EquipHpRate), 0.5f);
    EXPECT_FALSE(hero.Has(AttType::Attack));
}

// Granting a piece saves the record and announces the change. An id missing from the item table is
// refused with a log line.
TEST_F(EquipTransactionsTest, BuildingGrantsOnePieceOfAConfiguredId) {
    auto build = Run(std::make_shared<EquipBuildAction>(50001, Caller(), nullptr));
    EXPECT_TRUE(build->reslt);
    ASSERT_EQ(OnDisk().equiplist_size(), 1);
    EXPECT_EQ(OnDisk().equiplist(0).itemplantformid(), 50001);
    EXPECT_EQ(events, (std::vector<std::string>{"Equip"}));
    engine::LogCapture log;
    auto unknown = Run(std::make_shared<EquipBuildAction>(123, Caller(), nullptr));
    EXPECT_FALSE(unknown->reslt);
    EXPECT_TRUE(log.Contains("item 123 is not configured"));
}

}  // namespace
}  // namespace game::test
