// Shop items, gold packs, chests, heroes and the currency grant after a time probe; and the
// weighted draw chests use.
#include <gtest/gtest.h>

#include "data/shop/ActorBuyAction.h"
#include "data/shop/BuyCurrencyAction.h"
#include "data/shop/GemBuyGoldAction.h"
#include "data/shop/OpenChestAction.h"
#include "data/shop/ShopItemAction.h"
#include "data/record/TaskType.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// Runs the shop transactions against a small item table and checks what each one takes, grants,
// saves and reports. The tests share one signed-in record: a test sets the balances, runs an
// action to its end, then compares the record, the copy on disk, the report lines and the log. Two
// results are told apart throughout, reslt and isSuccess, and a refusal may leave reslt true.
// Chests draw from the loot tables by position, and the last test drives that draw with fixed
// random numbers.
const char* kShopTable = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }
itemDatas { key: 30001 value { ID: 30001 itemType: Energy currencyData { munber: 1 } } }
itemDatas { key: 40001 value { ID: 40001 itemType: Weapon equipData { maxQuality: 3 } } }
itemDatas { key: 140009 value { ID: 140009 itemType: Actor actorData { index: 0 } } }
itemDatas { key: 140002 value { ID: 140002 itemType: Actor actorData { index: 1 actorprice: 500 } } }
itemDatas { key: 140003 value { ID: 140003 itemType: Actor actorData { index: 5 actorprice: 10 } } }
itemDatas { key: 150001 value { ID: 150001 itemType: ShopItem costItemData { costType: Gold price: 1 itemdataid: 150001 } } }
itemDatas { key: 150002 value { ID: 150002 itemType: ShopItem costItemData { costType: Gem price: 50 itemdataid: 10034 itempara: 500 } } }
itemDatas { key: 150003 value { ID: 150003 itemType: ShopItem costItemData { costType: Free itemdataid: 30001 itempara: 5 } } }
itemDatas { key: 150004 value { ID: 150004 itemType: ShopItem costItemData { costType: Iap IapID: 3 itemdataid: 20035 itempara: 60 } } }
itemDatas { key: 150005 value { ID: 150005 itemType: ShopItem costItemData { costType: Gold price: -100 itemdataid: 30001 itempara: 5 } } }
itemDatas { key: 150007 value { ID: 150007 itemType: ShopItem costItemData { costType: Gold price: 100 itemdataid: 30001 itempara: 10 } } }
itemDatas { key: 150075 value { ID: 150075 itemType: ShopItem costItemData { costType: Vedio itemdataid: 10034 itempara: 500 } } }
itemDatas { key: 150042 value { ID: 150042 itemType: ShopItem costItemData { costType: Vedio itemdataid: 30001 itempara: 10 } } }
itemDatas { key: 160001 value { ID: 160001 itemType: ShopGold shopGoldData { price: 100 power: 2 clearlevels: [0, 2] numbers: [100, 300] } } }
itemDatas { key: 130005 value { ID: 130005 itemType: ShopChest costChestData { costType: Gem price: 280 hightLootCount: 3 lootPoor { poorids: 0 countsWeights: 1 paras: 50 } hightlootPoor { poorids: 1 countsWeights: 1 } } } }
itemDatas { key: 130006 value { ID: 130006 itemType: ShopChest costChestData { costType: Gem price: 100 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 50 } } } }
itemDatas { key: 130029 value { ID: 130029 itemType: ShopChest costChestData { costType: Gem price: 980 hightLootCount: 1 lootPoor { poorids: 1 countsWeights: 1 paras: 2 } } } }
itemDatas { key: 130030 value { ID: 130030 itemType: ShopChest costChestData { costType: Vedio hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 10 } } } }
itemDatas { key: 130040 value { ID: 130040 itemType: ShopChest costChestData { costType: Gold price: 2000 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 5 } } } }
itemDatas { key: 130050 value { ID: 130050 itemType: ShopChest costChestData { costType: Gold price: 10 hightLootCount: 1 lootPoor { poorids: 2 countsWeights: 1 } } } }
)";

// Table 0 gold, table 1 the weapon, table 2 an item nobody configured, table 3 no weight at all.
const char* kLootTables = R"(
levelLoots { itemid: [10034] itemWeight: [1] }
levelLoots { itemid: [40001] itemWeight: [1] }
levelLoots { itemid: [999] itemWeight: [1] }
levelLoots { itemid: [10034, 40001] itemWeight: [0, 0] }
)";

// Both tables are static configuration, so each test gets them set afresh here instead of relying
// on what an earlier test left behind.
class ShopTransactionsTest : public TransactionFixture {
protected:
    // The tables go in before SignIn, so the record is opened with this test's items already
    // configured.
    void SetUp() override {
        TransactionFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kShopTable));
        LootDataConfig::SetTable(ParseText<rec::LootDataConfig>(kLootTables));
        SignIn();
    }
    // Task types count from 1 while the record's list counts from 0, so the type with value 1 is
    // entry 0. The counters add up over a test; compare differences when several actions run.
    static int Counter(TaskType t) { return Rec().tasktypevalue(static_cast<int>(t) - 1); }
    // Runs a transaction that may play a video, answering it with the given state.
    template <class T>
    std::shared_ptr<T> RunAnswering(std::shared_ptr<T> action, int answer) {
        // The action has to be running before the video is answered, and Finish comes last because
        // the purchase can only complete after the answer. Rows without a video pass 0 as the
        // answer.
        Runner().AddAction(action);
        videos.Answer(answer);
        Finish();
        return action;
    }
};

TEST_F(ShopTransactionsTest, ShopItemsArePaidTheirWayAndRefusedBeforeAnythingIsSpent) {
    struct Case {
        // answer is the state handed to the video: 1 grants the item, 2 refuses it, 0 is used
        // where no video plays.
        int id, gold, gem, answer;
        // reslt is false for an unknown id, an item of another type or a video not watched. Too
        // few gems or an unusable shop record leaves reslt true and only success false.
        bool reslt, success;
        int goldAfter, gemAfter, energyAfter, goldVideos;
        const char* report;
    };
    // Prices are tested at their edge: item 150002 costs 50 gems, so 49 is refused with the gems
    // kept, and 50 leaves 0 and grants 500 gold. In the report lines currency 1 is gold and 2 is
    // gems. Both video items are granted after answer 1, but only the one that grants gold raises
    // vediogoldnum.
    const Case cases[] = {
        {150003, 0, 0, 0, true, true, 0, 0, 5, 0, ""},
        {150007, 100, 0, 0, true, true, 0, 0, 10, 0, "CostCurrecy|1|ShopItem150007|100"},
        {150002, 0, 49, 0, true, false, 0, 49, 0, 0, ""},
        {150002, 0, 50, 0, true, true, 500, 0, 0, 0, "CostCurrecy|2|ShopItem150002|50"},
        {150075, 0, 0, 1, true, true, 500, 0, 0, 1, "GetCurrecy|1|ShopItem150075|500"},
        {150042, 0, 0, 1, true, true, 0, 0, 10, 0, "PlayVedioEnd|ShopItem150042|1"},
        {150075, 0, 0, 2, false, false, 0, 0, 0, 0, "PlayVedioEnd|ShopItem150075|2"},
        {150004, 0, 0, 0, true, false, 0, 0, 0, 0, ""},   // sold in the store
        {150005, 0, 0, 0, true, false, 0, 0, 0, 0, ""},   // negative price
        {150001, 10, 0, 0, true, false, 10, 0, 0, 0, ""},  // grants nothing
        {160001, 0, 500, 0, false, false, 0, 500, 0, 0, ""},  // not a shop item
        {999, 0, 0, 0, false, false, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.id << " answer " << c.answer);
        // Every balance and counter a row compares is set anew, so the rows do not depend on each
        // other.
        Rec().set_gold(c.gold);
        Rec().set_gem(c.gem);
        Rec().set_energy(0);
        Rec().set_vediogoldnum(0);
        reports.lines.clear();
        engine::LogCapture log;
        auto buy = RunAnswering(std::make_shared<ShopItemAction>(c.id, Caller(), nullptr), c.answer);
        EXPECT_EQ(buy->reslt, c.reslt);
        EXPECT_EQ(buy->isSuccess, c.success);
        EXPECT_EQ(Rec().gold(), c.goldAfter);
        EXPECT_EQ(Rec().gem(), c.gemAfter);
        EXPECT_EQ(Rec().energy(), c.energyAfter);
        EXPECT_EQ(Rec().vediogoldnum(), c.goldVideos);
        if (*c.report) { EXPECT_TRUE(Reported(c.report)) << c.report; }
        if (c.success) {
            EXPECT_EQ(buy->itemlist.size(), 1u);
            // Read back from the file, to prove that the purchase was saved and not just applied
            // in memory.
            EXPECT_EQ(OnDisk().energy(), c.energyAfter);
        }
        // These three are refused because of their table record, whatever the player owns. The
        // check below works both ways: a refusal for lack of gems or for a wrong id must not log
        // this line.
        bool badRecord = c.id == 150004 || c.id == 150005 || c.id == 150001;
        EXPECT_EQ(log.Contains("ShopItemAction: refused item"), badRecord);
    }
}

// The pack's worth is the number listed for the chapters cleared, times power. With none cleared,
// clearlevels 0 gives 100, and 100 x 2 = 200 gold for 100 gems.
TEST_F(ShopTransactionsTest, AGoldPackWorthNothingIsRefusedBeforeTheGemsAreSpent) {
    Rec().set_gem(100);
    auto buy = Run(std::make_shared<GemBuyGoldAction>(160001, Caller(), nullptr));
    EXPECT_TRUE(buy->reslt);
    EXPECT_TRUE(buy->isSuccess);
    EXPECT_EQ(Rec().gold(), 200);
    EXPECT_EQ(Rec().gem(), 0);
    EXPECT_EQ(OnDisk().gold(), 200);
    EXPECT_TRUE(Reported("GetCurrecy|1|GemBuyGold160001|200"));
    EXPECT_TRUE(Reported("CostCurrecy|2|GemBuyGold_Shop160001|100"));
    // The order counts: the gems (2) are announced before the gold (1).
    EXPECT_EQ(events, (std::vector<std::string>{"Currency:2", "Currency:1"}));

    // Enough gems again, so the refusal below can only come from the pack's worth. The table lists
    // 0 and 2 cleared chapters, and 1 has no entry.
    Rec().set_gem(100);
    PrefileData::GetIns()->SetLevelData(0, 0, 10);  // one chapter cleared: no gold entry
    engine::LogCapture log;
    auto worthless = Run(std::make_shared<GemBuyGoldAction>(160001, Caller(), nullptr));
    EXPECT_TRUE(worthless->reslt);
    EXPECT_FALSE(worthless->isSuccess);
    EXPECT_EQ(Rec().gem(), 100);
    EXPECT_EQ(Rec().gold(), 200);
    EXPECT_TRUE(log.Contains("worth no gold"));

    // Back to no cleared chapter, where the pack is worth 200 again, so the one missing gem is the
    // sole reason left to refuse.
    PrefileData::GetIns()->SetLevelData(0, 0, 0);
    Rec().set_gem(99);
    auto poor = Run(std::make_shared<GemBuyGoldAction>(160001, Caller(), nullptr));
    EXPECT_FALSE(poor->isSuccess);
    EXPECT_EQ(Rec().gem(), 99);
    // An item of another type is turned down with reslt false, unlike the two refusals above.
    EXPECT_FALSE(Run(std::make_shared<GemBuyGoldAction>(150002, Caller(), nullptr))->reslt);
}

TEST_F(ShopTransactionsTest, ChestsArePaidCountedAndDrawnFromTheirPool) {
    struct Case {
        int id, gold, gem;
        bool success;
        // gemBoxes and highBoxes are the day counters after the opening; pieces is the number of
        // equipment entries gained.
        int goldAfter, gemAfter, gemBoxes, highBoxes, pieces;
        const char* report;  // "" expects no spend report
    };
    // Chest 130029 shows the whole path: 1000 - 980 leaves 20 gems, loot table 1 gives the weapon,
    // so pieces and highBoxes become 1. Chest 130005 also has a hightlootPoor pool with the
    // weapon, but this opening draws from lootPoor and gives 50 gold. Chests 130006 and 130040
    // open without touching either day counter and without a spend report.
    const Case cases[] = {
        {130005, 0, 280, true, 50, 0, 1, 0, 0, "CostCurrecy|2|gemBox_shop130005|280"},
        {130029, 0, 1000, true, 0, 20, 0, 1, 1, "CostCurrecy|2|highBox_shop130029|980"},
        {130006, 0, 100, true, 50, 0, 0, 0, 0, ""},
        {130006, 0, 99, false, 0, 99, 0, 0, 0, ""},
        {130040, 2000, 0, true, 5, 0, 0, 0, 0, ""},
        {130050, 50, 0, false, 50, 0, 0, 0, 0, ""},  // the pool names an item nobody configured
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Rec().set_gold(c.gold);
        Rec().set_gem(c.gem);
        Rec().set_gemboxdaynum(0);
        Rec().set_highboxdaynum(0);
        Rec().clear_equiplist();
        // The task counter is not reset between rows, so only its growth is compared.
        int opened = Counter(TaskType::OpenChestNum);
        reports.lines.clear();
        engine::LogCapture log;
        auto chest = Run(std::make_shared<OpenChestAction>(c.id, Caller(), nullptr));
        EXPECT_TRUE(chest->reslt);
        EXPECT_EQ(chest->isSuccess, c.success);
        EXPECT_EQ(Rec().gold(), c.goldAfter);
        EXPECT_EQ(Rec().gem(), c.gemAfter);
        EXPECT_EQ(Rec().gemboxdaynum(), c.gemBoxes);
        EXPECT_EQ(Rec().highboxdaynum(), c.highBoxes);
        EXPECT_EQ(Rec().equiplist_size(), c.pieces);
        EXPECT_EQ(Counter(TaskType::OpenChestNum) - opened, c.success ? 1 : 0);
        // rfind with position 0 matches only at the start of the line, so this asks whether any
        // line is a spend report. A row with an empty report thus proves that none was sent, even
        // for a chest that was paid.
        bool spendReported = std::any_of(reports.lines.begin(), reports.lines.end(),
                                         [](const std::string& l) { return l.rfind("CostCurrecy", 0) == 0; });
        EXPECT_EQ(spendReported, *c.report != 0);
        if (*c.report) { EXPECT_TRUE(Reported(c.report)); }
        if (c.success) { EXPECT_EQ(chest->itemlist.size(), 1u); }
        // The pool is drawn before the price is taken: 130050 costs 10, yet the 50 gold stay whole
        // when the drawn id 999 is not in the item table.
        if (!c.success && c.id == 130050) { EXPECT_TRUE(log.Contains("its pool gave no item")); }
    }
}

TEST_F(ShopTransactionsTest, TheTenthVideoChestOfADayOpensAndTheEleventhIsRefusedBeforeAnyVideo) {
    // One below the daily limit of 10.
    Rec().set_vedioboxdaynum(9);
    auto tenth = RunAnswering(std::make_shared<OpenChestAction>(130030, Caller(), nullptr), 1);
    EXPECT_TRUE(tenth->isSuccess);
    EXPECT_EQ(Rec().vedioboxdaynum(), 10);
    EXPECT_EQ(Rec().gold(), 10);
    EXPECT_EQ(Counter(TaskType::WatchVideoNum), 1);
    EXPECT_TRUE(Reported("ClickVidio|ShopChest130030"));
    reports.lines.clear();
    // The record of shown videos keeps growing, so its size is remembered to prove that the
    // eleventh attempt asks for none.
    size_t videosShown = videos.requests.size();
    auto eleventh = Run(std::make_shared<OpenChestAction>(130030, Caller(), nullptr));
    EXPECT_FALSE(eleventh->reslt);
    EXPECT_FALSE(eleventh->isSuccess);
    EXPECT_EQ(videos.requests.size(), videosShown);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(Rec().gold(), 10);

    // The day's count is cleared so that the limit cannot be what refuses this one. An unwatched
    // video must leave both the count and the gold alone.
    Rec().set_vedioboxdaynum(0);
    auto unwatched = RunAnswering(std::make_shared<OpenChestAction>(130030, Caller(), nullptr), 2);
    EXPECT_FALSE(unwatched->reslt);
    EXPECT_EQ(Rec().vedioboxdaynum(), 0);
    EXPECT_EQ(Rec().gold(), 10);
}

TEST_F(ShopTransactionsTest, AHeroIsBoughtOnceWithGems) {
    Rec().set_gem(500);
    auto buy = Run(std::make_shared<ActorBuyAction>(140002, Caller(), nullptr));
    EXPECT_TRUE(buy->reslt);
    EXPECT_TRUE(buy->isSuccess);
    EXPECT_EQ(Rec().gem(), 0);
    EXPECT_EQ(PrefileData::GetIns()->GetActorState(1), 1);
    EXPECT_EQ(OnDisk().actorstates(1), 1);
    EXPECT_TRUE(Reported("CostCurrecy|2|GemBuyActor140002|500"));

    // Twice the price of hero 140002, so none of the refusals below can be for lack of gems.
    Rec().set_gem(1000);
    engine::LogCapture log;
    // In turn: the hero just bought, one without a price, one whose index 5 is out of range, and
    // an id not in the table. All keep reslt true, where the shop item action gives false for an
    // unknown id.
    for (int id : {140002, 140009, 140003, 999}) {
        SCOPED_TRACE(id);
        auto again = Run(std::make_shared<ActorBuyAction>(id, Caller(), nullptr));
        EXPECT_TRUE(again->reslt);
        EXPECT_FALSE(again->isSuccess);
        EXPECT_EQ(Rec().gem(), 1000);
    }
    EXPECT_TRUE(log.Contains("its index names no hero"));
}

// The grant runs only after the time probe succeeds. Item 10034 adds 1 gold; with the service down
// state is -1 and the gold stays at 1, while reslt is true both times.
TEST_F(ShopTransactionsTest, ACurrencyGrantNeedsTheServerTime) {
    StartService();
    auto granted = Run(std::make_shared<BuyCurrencyAction>(10034, Caller(), nullptr));
    EXPECT_TRUE(granted->reslt);
    EXPECT_EQ(granted->state, 0);
    EXPECT_EQ(OnDisk().gold(), 1);
    ServiceDown();
    auto offline = Run(std::make_shared<BuyCurrencyAction>(10034, Caller(), nullptr));
    EXPECT_TRUE(offline->reslt);
    EXPECT_EQ(offline->state, -1);
    EXPECT_EQ(Rec().gold(), 1);
}

TEST_F(ShopTransactionsTest, TheWeightedDrawSkipsMissingTablesAndZeroWeights) {
    auto pool = [](const char* text) { return ParseText<rec::LootPoor>(text); };
    // No item is shown as 0, an id that none of the loot tables use.
    auto drawn = [](const std::shared_ptr<rec::Item>& item) { return item ? item->itemplantformid() : 0; };
    // Draws at the bottom, the middle and near the top of the range, so the results hold wherever
    // the draw lands.
    for (double u : {0.0, 0.5, 0.99}) {
        DataRandom::SetSource([u] { return u; });
        // Table 99 does not exist, so its weight does not count: table 0 always.
        EXPECT_EQ(drawn(LootPoor::RewardItemWeights(pool("poorids: [0, 99] countsWeights: [1, 5] paras: [7, 7]"))), 10034);
        // A weight of 0 is never chosen, not even by the lowest draw.
        EXPECT_EQ(drawn(LootPoor::RewardItemWeights(pool("poorids: [1, 0] countsWeights: [0, 2] paras: [1, 1]"))), 10034);
        // Table 3 exists but all its weights are 0, so the draw gives no item and the caller must
        // cope with a null result.
        EXPECT_EQ(drawn(LootPoor::RewardItemWeights(pool("poorids: [3] countsWeights: [1]"))), 0);
    }
    // The weights 1 and 3 add up to 4, so the first entry owns the draws below 1/4: 0.2 picks
    // index 0 and 0.3 picks index 1.
    rec::LootData quarter = ParseText<rec::LootData>("itemid: [1, 2] itemWeight: [1, 3]");
    DataRandom::SetSource([] { return 0.2; });
    EXPECT_EQ(LootDataConfig::GetRandomIndex(quarter), 0);
    DataRandom::SetSource([] { return 0.3; });
    EXPECT_EQ(LootDataConfig::GetRandomIndex(quarter), 1);
    // Without any weight there is no valid index, and -1 must not be used to look up an item.
    EXPECT_EQ(LootDataConfig::GetRandomIndex(ParseText<rec::LootData>("itemid: [1, 2] itemWeight: [0, 0]")), -1);
}

}  // namespace
}  // namespace game::test
