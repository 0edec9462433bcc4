// The shipped tables the transactions read, checked against each other from their sources.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <google/protobuf/text_format.h>

#include "EnergyDataConfig.pb.h"
#include "GameModeConfig.pb.h"
#include "ItemDataConfig.pb.h"
#include "LootDataConfig.pb.h"
#include "LotteryDataConfig.pb.h"
#include "tests/data/ShippedTables.h"

namespace game {
namespace {

// Checks values that are positive or in proportion rather than exact, so the tables can be retuned
// without touching the test.
TEST(TransactionContentTest, EnergyAndLotteryTablesAreUsable) {
    auto energy = test::Shipped<rec::EnergyDataConfig>("EnergyConfig.bytes.EnergyDataConfig.txtpb");
    EXPECT_GT(energy.energydata().maxenergy(), 0);
    EXPECT_GT(energy.energydata().seconds(), 0);
    EXPECT_GT(energy.energydata().usevalue(), 0);
    // One use must not cost more than the maximum: a maximum of 20 with a use of 30 fails here.
    EXPECT_LE(energy.energydata().usevalue(), energy.energydata().maxenergy());
    auto lottery = test::Shipped<rec::LotteryDataConfig>("LotteryConfig.bytes.LotteryDataConfig.txtpb");
    // Stops the test on an empty table, since the loop below would then check nothing and pass.
    ASSERT_GT(lottery.lotterydatas_size(), 0);
    for (const auto& prize : lottery.lotterydatas()) {
        EXPECT_GT(prize.weight(), 0) << prize.id();
        EXPECT_GT(prize.number(), 0) << prize.id();
    }
}

TEST(TransactionContentTest, EveryDropPoolNamesALootTableOfConfiguredItems) {
    auto items = test::Shipped<rec::ItemDataConfig>("ItemConfig.bytes.ItemDataConfig.txtpb");
    auto loot = test::Shipped<rec::LootDataConfig>("LootDataConfig.bytes.LootDataConfig.txtpb");
    auto modes = test::Shipped<rec::GameModeConfig>("GameModeConfig.bytes.GameModeConfig.txtpb");
    std::set<int> ids;
    // Collects the map keys, which are what the loot tables' item ids are looked up against below.
    for (const auto& e : items.itemdatas()) ids.insert(e.key());
    for (const auto& table : loot.levelloots()) {
        // Ids and weights are separate lists, so equal lengths are needed to give each id a
        // weight.
        EXPECT_EQ(table.itemid_size(), table.itemweight_size()) << table.poorname();
        for (int id : table.itemid()) EXPECT_TRUE(ids.count(id)) << table.poorname() << " names " << id;
    }
    // Pool entries are positions in levelloots, not ids: with 3 tables, 0 to 2 pass while 3 and -1
    // fail. Owner only labels the failure message.
    auto check = [&](const rec::LootPoor& pool, const std::string& owner) {
        EXPECT_EQ(pool.poorids_size(), pool.countsweights_size()) << owner;
        for (int t : pool.poorids()) EXPECT_TRUE(t >= 0 && t < loot.levelloots_size()) << owner << " names table " << t;
    };
    for (const auto& e : items.itemdatas()) {
        const rec::ItemData& d = e.value();
        if (d.has_costchestdata()) {
            check(d.costchestdata().lootpoor(), std::to_string(d.id()));
            EXPECT_GE(d.costchestdata().price(), 0) << d.id();
        }
        // The has_ tests matter because reading an absent protobuf submessage gives an empty
        // default, which would pass without checking anything.
        if (d.has_freechestdata()) check(d.freechestdata().lootpoor(), std::to_string(d.id()));
        if (d.has_costitemdata()) { EXPECT_GE(d.costitemdata().price(), 0) << d.id(); }
    }
    for (const auto& mode : modes.gamemodedatas()) {
        for (const auto& drop : mode.monsterloots()) check(drop.value(), "monster drop");
        check(mode.monsterpotions(), "potion drop");
    }
}

}  // namespace
}  // namespace game
