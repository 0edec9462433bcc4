// The drop pools: the weighted one-item draw, the expected-count rolls, and the weighted index
// of a loot table, with pinned and with seeded random numbers.
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "data/record/DataRandom.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/LootDataConfig.h"
#include "data/record/LootPoor.h"
#include "engine/log/Log.h"
#include "tests/ParseText.h"

namespace game::test {
namespace {

const char* kItems = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }
itemDatas { key: 150001 value { ID: 150001 itemType: ShopItem costItemData { costType: Gold itemdataid: 150001 } } }
)";

// 0 gold, 1 gems, 2 an unconfigured id, 3 no weight at all, 4 gold or gems 1:3, 5 an item that
// grants nothing.
const char* kTables = R"(
levelLoots { itemid: [10034] itemWeight: [1] }
levelLoots { itemid: [20035] itemWeight: [1] }
levelLoots { itemid: [999] itemWeight: [1] }
levelLoots { itemid: [10034, 20035] itemWeight: [0, 0] }
levelLoots { itemid: [10034, 20035] itemWeight: [1, 3] }
levelLoots { itemid: [150001] itemWeight: [1] }
)";

class LootPoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kItems));
        LootDataConfig::SetTable(ParseText<rec::LootDataConfig>(kTables));
    }
    void TearDown() override {
        DataRandom::SetSource(nullptr);
        LootDataConfig::Reset();
        ItemDataConfig::Reset();
    }
    static void Pin(double u) {
        DataRandom::SetSource([u] { return u; });
    }
    static rec::LootPoor Pool(const std::string& text) { return ParseText<rec::LootPoor>(text); }
    static int Id(const std::shared_ptr<rec::Item>& item) { return item ? item->itemplantformid() : 0; }
    static std::vector<int> Ids(const ItemList& items) {
        std::vector<int> ids;
        for (const auto& i : items) ids.push_back(Id(i));
        return ids;
    }
};

TEST_F(LootPoorTest, WeightedDrawSkipsMissingTablesAndGivesNothingAtTheTotal) {
    struct Case {
        const char* pool;
        double u;
        int expected;
    };
    const Case cases[] = {
        // Table 99 does not exist, so its weight of 5 does not count: table 0 for every r < 1.
        {"poorids: [0, 99] countsWeights: [1, 5]", 0.0, 10034},
        {"poorids: [0, 99] countsWeights: [1, 5]", 0.999, 10034},
        // r equal to the total passes every entry.
        {"poorids: [0, 99] countsWeights: [1, 5]", 1.0, 0},
        {"poorids: [-1, 1] countsWeights: [5, 1]", 0.5, 20035},
        // Weights 1 and 3: r = 4u; the second entry from r = 1 on.
        {"poorids: [0, 1] countsWeights: [1, 3]", 0.24, 10034},
        {"poorids: [0, 1] countsWeights: [1, 3]", 0.26, 20035},
        // Negative weights count as 0 and are never chosen.
        {"poorids: [0, 1] countsWeights: [-4, 1]", 0.0, 20035},
        {"poorids: [3] countsWeights: [1]", 0.5, 0},   // the table yields no index
        {"poorids: [2] countsWeights: [1]", 0.5, 0},   // the item is not configured
        {"poorids: [] countsWeights: []", 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pool << " u=" << c.u);
        Pin(c.u);
        engine::LogCapture log;
        EXPECT_EQ(Id(LootPoor::RewardItemWeights(Pool(c.pool))), c.expected);
    }
}

TEST_F(LootPoorTest, WeightedDrawHandsTheEntryParameterToTheReward) {
    Pin(0.9);
    auto item = LootPoor::RewardItemWeights(Pool("poorids: [1, 0] countsWeights: [1, 1] paras: [3, 250]"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->golditem().count(), 250);
    // A missing parameter is 0.
    EXPECT_EQ(LootPoor::RewardItemWeights(Pool("poorids: [1, 0] countsWeights: [1, 1] paras: [3]"))->golditem().count(), 0);
}

TEST_F(LootPoorTest, CountRollsYieldTheIntegerPartPlusTheFractionByChance) {
    struct Case {
        const char* pool;
        float luck;
        double u;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"poorids: [0] countsWeights: [0]", 1, 0.0, {}},
        {"poorids: [0] countsWeights: [1.0]", 1, 0.0, {10034}},
        {"poorids: [0] countsWeights: [1.0]", 1, 0.999, {10034}},
        {"poorids: [0] countsWeights: [1.0]", 1, 1.0, {}},  // r exactly 1 is not below a
        {"poorids: [0] countsWeights: [2.5]", 1, 0.4, {10034, 10034, 10034}},
        {"poorids: [0] countsWeights: [2.5]", 1, 0.6, {10034, 10034}},
        // Luck scales the expected count: 2 x 1.25 = 2.5.
        {"poorids: [0] countsWeights: [2]", 1.25f, 0.4, {10034, 10034, 10034}},
        {"poorids: [0] countsWeights: [1]", 0, 0.0, {}},
        // Entries roll in order; an invalid one is skipped; a table without an index uses up its
        // draw and adds nothing.
        {"poorids: [1, 7, 3, 0] countsWeights: [1, 1, 2, 1]", 1, 0.5, {20035, 10034}},
        // A missing count is 0.
        {"poorids: [0, 1] countsWeights: [1]", 1, 0.5, {10034}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pool << " luck=" << c.luck << " u=" << c.u);
        Pin(c.u);
        engine::LogCapture log;
        EXPECT_EQ(Ids(LootPoor::RewardItemCounts(Pool(c.pool), c.luck)), c.expected);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(LootPoorTest, CountRollsLogItemsThatCannotBeMadeAndCutRunawayCounts) {
    Pin(0.5);
    engine::LogCapture log;
    // Unconfigured id, then an item record that grants nothing, then gold: one line per miss.
    ItemList items = LootPoor::RewardItemCounts(Pool("poorids: [2, 5, 0] countsWeights: [2, 1, 1]"), 1);
    EXPECT_EQ(Ids(items), std::vector<int>{10034});
    EXPECT_EQ(log.Count("loot poor RewardItemCounts err:itemdataid=999"), 2);
    EXPECT_EQ(log.Count("loot poor RewardItemCounts err:itemdataid=150001"), 1);
    // An endless expected count (bad data or luck) stops at the cap instead of hanging.
    log.Clear();
    const float inf = std::numeric_limits<float>::infinity();
    rec::LootPoor endless = Pool("poorids: [0]");
    endless.add_countsweights(inf);
    EXPECT_EQ(LootPoor::RewardItemCounts(endless, 1).size(), static_cast<size_t>(LootPoor::kMaxCountPerEntry));
    EXPECT_TRUE(log.Contains("cut there"));
    endless.set_countsweights(0, 1);
    EXPECT_TRUE(LootPoor::RewardItemCounts(endless, std::nanf("")).empty());
}

TEST_F(LootPoorTest, SeededDrawsFollowTheirWeightsOverManyRolls) {
    DataRandom::Seed(20240611);
    constexpr int kRolls = 20000;
    std::map<size_t, int> counts;  // items per roll of 2.5
    std::map<int, int> weighted, indexed;
    const rec::LootPoor two_and_a_half = Pool("poorids: [0] countsWeights: [2.5]");
    const rec::LootPoor one_to_three = Pool("poorids: [0, 1] countsWeights: [1, 3]");
    const rec::LootData& quarter = *LootDataConfig::GetIns().GetLootData(4);
    for (int i = 0; i < kRolls; ++i) {
        ++counts[LootPoor::RewardItemCounts(two_and_a_half, 1).size()];
        ++weighted[Id(LootPoor::RewardItemWeights(one_to_three))];
        ++indexed[LootDataConfig::GetRandomIndex(quarter)];
    }
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[3] / double(kRolls), 0.5, 0.02);
    EXPECT_EQ(counts[2] + counts[3], kRolls);
    EXPECT_NEAR(weighted[10034] / double(kRolls), 0.25, 0.02);
    EXPECT_EQ(weighted[10034] + weighted[20035], kRolls);
    EXPECT_NEAR(indexed[0] / double(kRolls), 0.25, 0.02);
    EXPECT_EQ(indexed[0] + indexed[1], kRolls);
}

TEST_F(LootPoorTest, TableIndexIsWeightedAndMinusOneWithoutWeight) {
    struct Case {
        const char* table;
        double u;
        int expected;
    };
    const Case cases[] = {
        {"itemid: [1, 2] itemWeight: [1, 3]", 0.2, 0},   // r = 0
        {"itemid: [1, 2] itemWeight: [1, 3]", 0.3, 1},   // r = 1
        {"itemid: [1, 2] itemWeight: [1, 3]", 1.0, 1},   // r stays below the total
        {"itemid: [1, 2] itemWeight: [0, 0]", 0.5, -1},
        {"itemid: [1, 2] itemWeight: [-2, 1]", 0.0, 1},  // negative weights count as 0
        {"itemid: [1] itemWeight: [1, 5]", 0.9, 0},      // only positions in both lists count
        {"", 0.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " u=" << c.u);
        Pin(c.u);
        EXPECT_EQ(LootDataConfig::GetRandomIndex(ParseText<rec::LootData>(c.table)), c.expected);
    }
}

}  // namespace
}  // namespace game::test
