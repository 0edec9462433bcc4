/*
 * Checks the path of an item from its table record to the player's data: look-up in
 * ItemDataConfig, creation by ItemData::Reward, and storage by Item::Loot, along with the rules
 * for upgrading equipment. The second argument of Reward means something different for each kind
 * of item, such as a quality, a count or the number of chests opened so far. Tables and the pool
 * draw are installed in static state, so a test that swaps them affects the calls that follow
 * until they are replaced or reset. Bad ids and out-of-range values are expected to give null or
 * 0, in several cases with a log line, rather than stop the program.
 */
#include <gtest/gtest.h>

#include "data/equipment/Equip.h"
#include "data/equipment/EquipData.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "engine/assets/AssetBundles.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class ItemModelTest : public DataFixture {
protected:
    static std::shared_ptr<rec::Item> Reward(int id, int para) { return ItemData::Reward(id, para); }
    // No instance id is set, so these pieces all carry id 0. The returned reference stays valid
    // while more pieces are added, because a protobuf repeated message field does not move its
    // elements when it grows.
    static rec::Item& AddPiece(int itemid, int quality, int level = 0, int pos = 0) {
        rec::Item* p = Rec().add_equiplist();
        p->set_itemplantformid(itemid);
        p->mutable_equip()->set_quality(quality);
        p->mutable_equip()->set_level(level);
        p->mutable_equip()->set_equippos(pos);
        return *p;
    }
};

TEST_F(ItemModelTest, RecordsKeepTheOrderTheyWereReadIn) {
    std::vector<const rec::ItemData*> heroes = ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor);
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->id(), 140009);  // listed first, though its id is higher
    EXPECT_EQ(heroes[1]->id(), 140002);
    // The second argument names the kind of data the record must hold; a record of another kind
    // gives null, just as an unknown id does.
    EXPECT_EQ(ItemDataConfig::GetIns().GetItemData(140002, rec::ItemData::kActorData), heroes[1]);
    EXPECT_EQ(ItemDataConfig::GetIns().GetItemData(140002, rec::ItemData::kIapItemData), nullptr);
    EXPECT_EQ(ItemDataConfig::GetIns().GetItemData(424242), nullptr);
}

TEST_F(ItemModelTest, AnItemRepeatedInTheTableIsListedOnceAndReported) {
    engine::LogCapture log;
    // The first entry wins: index 0 is kept and index 5 is dropped.
    ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(R"(
        itemDatas { key: 1 value { ID: 1 itemType: Actor actorData { index: 0 } } }
        itemDatas { key: 1 value { ID: 1 itemType: Actor actorData { index: 5 } } })"));
    auto heroes = ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->actordata().index(), 0);
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST_F(ItemModelTest, RewardsMakeTheKindsTheRecordsName) {
    // For equipment the parameter is the quality, held within the range of the record: -3 becomes
    // 0 and 9 becomes 3.
    EXPECT_EQ(Reward(40001, -3)->equip().quality(), 0);
    EXPECT_EQ(Reward(40001, 9)->equip().quality(), 3);
    EXPECT_EQ(Reward(40001, 2)->id(), 0);
    EXPECT_EQ(Reward(10034, 25)->golditem().count(), 25);
    EXPECT_EQ(Reward(30001, 4)->energyitem().count(), 4);
    // The parameter is multiplied by the record's own amount, here 3 x 10.
    EXPECT_EQ(Reward(170001, 3)->expitem().count(), 30);
    EXPECT_EQ(Reward(180067, 6)->weaponplus().count(), 6);
    EXPECT_EQ(Reward(180069, 6)->equipplus().count(), 6);
    EXPECT_EQ(Reward(190002, 2)->chestkey().count(), 2);
    std::shared_ptr<rec::Item> hero = Reward(140002, 1);
    EXPECT_TRUE(hero->has_charactor());
    // For a hero the id carries the hero index, which Loot uses to find the state to unlock.
    EXPECT_EQ(hero->id(), 1);
    EXPECT_EQ(hero->itemplantformid(), 140002);
    std::shared_ptr<rec::Item> bought = Reward(150002, 1);  // a shop item grants its target's reward
    EXPECT_EQ(bought->golditem().count(), 500);
    EXPECT_EQ(bought->itemplantformid(), 10034);
    EXPECT_EQ(Reward(424242, 1), nullptr);

    engine::LogCapture log;
    EXPECT_EQ(Reward(150001, 1), nullptr);
    EXPECT_TRUE(log.Contains("CostItemData Cant by it self:150001"));
}

TEST_F(ItemModelTest, ShopItemsThatGrantEachOtherAreStopped) {
    // Neither item names itself, so a check for self-reference alone would miss this pair, and
    // following 1 to 2 and back to 1 would never end.
    ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(R"(
        itemDatas { key: 1 value { ID: 1 costItemData { itemdataid: 2 } } }
        itemDatas { key: 2 value { ID: 2 costItemData { itemdataid: 1 } } })"));
    engine::LogCapture log;
    EXPECT_EQ(Reward(1, 1), nullptr);
    EXPECT_TRUE(log.Contains("form a loop"));
}

TEST_F(ItemModelTest, AChestDrawsItsHighPoolOnEveryNthOpening) {
    std::vector<int> pools;
    ItemData::SetPoolDraw([&](const rec::LootPoor& pool) {
        pools.push_back(pool.poorids(0));
        return std::make_shared<rec::Item>();
    });
    // The parameter is the number of earlier openings. With a period of 3 the high pool 2 comes up
    // at 2, 5 and 8, which are the third, sixth and ninth openings.
    for (int para = 0; para < 9; ++para) Reward(130005, para);
    EXPECT_EQ(pools, (std::vector<int>{1, 1, 2, 1, 1, 2, 1, 1, 2}));
    // The draw refers to the local vector, so it has to be removed before the test ends. Without a
    // draw a chest gives null and logs it.
    ItemData::SetPoolDraw(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(Reward(130005, 0), nullptr);
    EXPECT_TRUE(log.Contains("no drop-pool draw"));
}

TEST_F(ItemModelTest, GoldOffersGrowWithTheClearedChapters) {
    SignIn();
    // A new reward is made on each call, since the amount is fixed from the cleared chapters at
    // the moment of creation.
    auto gold = [] { return Reward(160001, 1)->golditem().count(); };
    EXPECT_EQ(gold(), 200);  // 100 x power 2
    PrefileData::GetIns()->SetLevelData(0, 0, 10);
    EXPECT_EQ(gold(), 0);  // no entry for one chapter
    PrefileData::GetIns()->SetLevelData(0, 1, 5);
    // With a second chapter cleared the power is 6, so 100 x 6.
    EXPECT_EQ(gold(), 600);
}

TEST_F(ItemModelTest, LootedStacksAreCopiesOfTheGrantedItems) {
    SignIn();
    std::shared_ptr<rec::Item> first = Reward(180069, 10);
    Item::Loot(*first);
    Item::Loot(*first);  // a second grant of the same instance, as a video doubling does
    EXPECT_EQ(Rec().equipplus().equipplus().count(), 20);
    // If the record had kept the granted item itself, the second grant would have altered it too;
    // the source must still read 10.
    EXPECT_EQ(first->equipplus().count(), 10);

    Item::Loot(*Reward(190001, 1));
    Item::Loot(*Reward(190002, 2));
    Item::Loot(*Reward(190001, 3));
    ASSERT_EQ(Rec().chestkeylist_size(), 2);
    // Keys stack by record: 1 and 3 of 190001 make 4, while 190002 has an entry of its own.
    EXPECT_EQ(Rec().chestkeylist(0).chestkey().count(), 4);
    EXPECT_EQ(PrefileData::GetIns()->GetChestKeyByType(1)->chestkey().count(), 2);

    Item::Loot(*Reward(10034, 5));
    Item::Loot(*Reward(20035, 6));
    EXPECT_EQ(Rec().gold(), 5);
    EXPECT_EQ(Rec().gem(), 6);
    Item::Loot(*Reward(140002, 1));
    EXPECT_EQ(PrefileData::GetIns()->GetActorState(1), 1);
}

TEST_F(ItemModelTest, LootedEquipmentGetsANewInstanceIdEachTime) {
    SignIn();
    std::shared_ptr<rec::Item> piece = Reward(40001, 2);
    // The level is set on the source to show that Loot copies the whole piece and replaces only
    // its id.
    piece->mutable_equip()->set_level(4);
    for (int i = 0; i < 3; ++i) Item::Loot(*piece);
    ASSERT_EQ(Rec().equiplist_size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Rec().equiplist(i).id(), i);
        EXPECT_EQ(Rec().equiplist(i).equip().level(), 4);
        EXPECT_EQ(Rec().equiplist(i).equip().quality(), 2);
    }
    // The counter holds the next free id, so after ids 0, 1 and 2 it stands at 3.
    EXPECT_EQ(Rec().itemid(), 3);
    EXPECT_EQ(piece->id(), 0);
}

TEST_F(ItemModelTest, AHeroOutsideTheKnownHeroesChangesNothing) {
    SignIn();
    rec::Item hero;
    hero.set_id(7);
    // Touching the empty message is enough to mark the item as a hero. Index 7 lies beyond the two
    // stored states, and the list must not grow to fit it.
    hero.mutable_charactor();
    engine::LogCapture log;
    Item::Loot(hero);
    EXPECT_EQ(Rec().actorstates_size(), 2);
    EXPECT_TRUE(log.Contains("hero index 7"));
}

TEST_F(ItemModelTest, EquipmentRules) {
    SignIn();
    rec::Item& a = AddPiece(60001, 1);
    rec::Item& b = AddPiece(60001, 1);
    EXPECT_FALSE(Equip::IsCanUpQuality(a));  // two of a kind are not enough
    AddPiece(60001, 1);
    EXPECT_TRUE(Equip::IsCanUpQuality(a));
    rec::Item& top = AddPiece(60001, 2);
    AddPiece(60001, 2);
    AddPiece(60001, 2);
    EXPECT_FALSE(Equip::IsCanUpQuality(top));  // already at the record's highest quality

    EXPECT_TRUE(Equip::IsQualityThanEquip(a));  // no head worn
    // Position 3 is the head. Once b is worn, a has the same quality and does not count as better;
    // only a strictly higher one such as top does.
    b.mutable_equip()->set_equippos(3);
    EXPECT_FALSE(Equip::IsQualityThanEquip(a));
    EXPECT_TRUE(Equip::IsQualityThanEquip(top));

    rec::Item& gun = AddPiece(40001, 0, 2, 1);
    // One cost at a time is left short: first gold at 599 of 600 with 3 materials, later 2
    // materials with enough gold. Either shortage alone refuses the upgrade.
    Rec().set_gold(599);
    Rec().mutable_weaponplus()->mutable_weaponplus()->set_count(3);
    EXPECT_FALSE(Equip::IsCanPlus(gun));  // 600 gold needed
    Rec().set_gold(600);
    EXPECT_TRUE(Equip::IsCanPlus(gun));
    Rec().mutable_weaponplus()->mutable_weaponplus()->set_count(2);
    EXPECT_FALSE(Equip::IsCanPlus(gun));
    gun.mutable_equip()->set_level(10);  // the cap of quality 0
    // Plenty of gold and materials leaves the level cap as the only possible reason for refusal.
    Rec().set_gold(100000);
    Rec().mutable_weaponplus()->mutable_weaponplus()->set_count(100);
    EXPECT_FALSE(Equip::IsCanPlus(gun));

    // With no record for 999 there is no type or cost to compare, so even quality 5 gives false.
    rec::Item& orphan = AddPiece(999, 5);
    EXPECT_FALSE(Equip::IsQualityThanEquip(orphan));
    EXPECT_FALSE(Equip::IsCanPlus(orphan));
}

TEST_F(ItemModelTest, EquipmentTablesAreReadWithinBounds) {
    const rec::ItemData& gun = *ItemDataConfig::GetIns().GetItemData(40001);
    EXPECT_EQ(EquipData::GetMaxPlusLevel(1), 20);
    EXPECT_FLOAT_EQ(EquipData::GetMainAttValue(gun, 2, 1), 13 * 2);
    // Capture begins after the valid reads, and each of the three bad ones below gives 0 and
    // exactly one line.
    engine::LogCapture log;
    EXPECT_EQ(EquipData::GetMaxPlusLevel(9), 0);
    EXPECT_FLOAT_EQ(EquipData::GetMainAttValue(gun, 0, 2), 0);
    EXPECT_FLOAT_EQ(EquipData::GetMainAttValue(gun, 6, 0), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(ItemModelTest, TheShippedTablesLoadFromTheConfigurationBundle) {
    // Resetting both configs drops the tables set by the fixture, so the next GetIns has to load
    // them from the bundle path given here.
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    ItemDataConfig::Reset();
    GameModeConfig::Reset();
    engine::LogCapture log;
    EXPECT_EQ(ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor).size(), 2u);
    ASSERT_NE(ItemDataConfig::GetIns().GetItemData(180067), nullptr);
    EXPECT_EQ(GameModeConfig::GetIns().ChapterCount(0), 3);
    EXPECT_EQ(GameModeConfig::GetIns().GetScene(1, 0), "level1");
    EXPECT_TRUE(log.Lines().empty());
    // Clears the bundle path again so that later tests do not depend on the shipped files.
    engine::AssetBundles::Reset();
}

}  // namespace
}  // namespace game::test
