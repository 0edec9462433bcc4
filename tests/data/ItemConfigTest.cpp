/*
 * Checks how granted items turn into events, report lines, task counters and red-point refreshes,
 * and how the player's equipment is listed, sorted and tested for composing. Tests about owned
 * equipment write pieces straight into the record after SignIn, while grants go through
 * ItemData::Reward and RewardRefresh. Events wait on the bus until Delivered runs one delivery, so
 * a test makes its grants first and then collects what they raised. Report lines and refresh
 * counts pile up between steps, which is why they are cleared before a step that checks them
 * afresh.
 */
#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/TaskType.h"
#include "engine/object/SceneObject.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class ItemConfigTest : public DataFixture {
protected:
    // The id is the piece's index in equiplist, so the expected id lists below can be read as the
    // order in which pieces were added. A pos of 0 leaves the piece unworn.
    static rec::Item* AddPiece(int itemid, int quality, int level, int pos = 0) {
        rec::Item* p = Rec().add_equiplist();
        p->set_itemplantformid(itemid);
        p->set_id(Rec().equiplist_size() - 1);
        p->mutable_equip()->set_quality(quality);
        p->mutable_equip()->set_level(level);
        p->mutable_equip()->set_equippos(pos);
        return p;
    }
    static std::vector<int> Ids(const ItemConfig::EquipList& list) {
        std::vector<int> ids;
        for (rec::Item* p : list) ids.push_back(p->id());
        return ids;
    }
    static ItemList Grant(std::initializer_list<std::pair<int, int>> items) {
        ItemList list;
        for (auto [id, para] : items) list.push_back(ItemData::Reward(id, para));
        return list;
    }
    // The ids (and currency payloads) of the events delivered in the next frame.
    std::vector<std::string> Delivered() {
        // Listeners are added only now, after the grants, because raised events are held until
        // DeliverEvents. A currency event reads as id and type, such as "11:0", and other events
        // as the bare id.
        GameEventSystem& bus = GameMain::GetIns().GetGameEventSystem();
        engine::SceneObject* owner = engine::SceneObject::Create("listener");
        std::vector<std::string> seen;
        for (int id = 11; id <= 21; ++id)
            bus.AddListener(id, owner, [&seen](EventData& e) {
                std::string s = std::to_string(e.ID);
                if (auto* c = dynamic_cast<CurrencyChangeEvent*>(&e)) s += ":" + std::to_string(int(c->type));
                seen.push_back(s);
            }, 0);
        bus.DeliverEvents();
        // The listeners hold a reference to the local vector, so they must be gone before it is
        // returned; a later delivery would otherwise write to a dead object.
        for (int id = 11; id <= 21; ++id) bus.RemoveListener(id, owner);
        return seen;
    }
    // Task types count from 1 while the stored values are indexed from 0.
    static int Counter(TaskType t) { return Rec().tasktypevalue(int(t) - 1); }
};

TEST_F(ItemConfigTest, RewardRefreshCoalescesCurrenciesAndCountsEveryGrant) {
    SignIn();
    ItemConfig& ic = ItemConfig::GetIns();
    RedPointManager& rp = RedPointManager::GetIns();

    // Three currencies raise a single event. Gold and gems each get a report line, and 30001 gets
    // none.
    ic.RewardRefresh(Grant({{10034, 100}, {20035, 5}, {30001, 5}}), "GameFinish");
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"11:0"}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"GetCurrecy|1|GameFinish|100", "GetCurrecy|2|GameFinish|5"}));

    reports.lines.clear();
    rp.ResetCounts();
    ic.RewardRefresh(Grant({{10034, 100}, {10034, 50}}), "TaskReward");
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"11:1"}));
    // The counter runs on across calls: 100 from the first grant plus 100 and 50 from this one.
    // Both gold items are reported separately although they share one event.
    EXPECT_EQ(Counter(TaskType::GetGoldNum), 250);
    EXPECT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(rp.RefreshCount(RedPointType::EquipPlus), 1);

    rp.ResetCounts();
    // Five items give four events, because the two 40001 pieces share one although another item
    // stands between them. GetEquipNum still counts both pieces.
    ic.RewardRefresh(Grant({{180069, 1}, {180067, 1}, {40001, 0}, {190001, 1}, {40001, 1}}), "OpenChest130005");
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"17", "17", "12", "18"}));
    EXPECT_EQ(rp.RefreshCount(RedPointType::EquipPlus), 2);
    EXPECT_EQ(Counter(TaskType::GetEquipNum), 2);

    reports.lines.clear();
    ic.RewardRefresh(Grant({{170001, 1}}), "GameClear");
    // A null entry and an item with no kind set are both passed over without an event or a report.
    ic.RewardRefresh({nullptr, std::make_shared<rec::Item>()}, "GameClear");
    EXPECT_TRUE(Delivered().empty());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ItemConfigTest, EquipmentListsKeepRecordOrder) {
    SignIn();
    AddPiece(60001, 1, 0, 3);
    AddPiece(40001, 0, 0);
    AddPiece(40001, 2, 0, 1);
    AddPiece(999, 0, 0, 2);  // no record
    ItemConfig& ic = ItemConfig::GetIns();
    EXPECT_EQ(Ids(ic.GetAllEquipList()), (std::vector<int>{0, 1, 2, 3}));
    // Any position other than 0 counts as worn, even for piece 3, whose id 999 has no record. That
    // piece is missing only from look-ups that need the record, such as the gun list.
    EXPECT_EQ(Ids(ic.GetEquipedList()), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Ids(ic.GetUnEquipList()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(ic.GetGunList()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ic.GetEquipedEquipByType(ItemType::Weapon)->id(), 2);
    EXPECT_EQ(ic.GetEquipedEquipByType(ItemType::Foot), nullptr);
    EXPECT_TRUE(ic.IsExitGuned());
    EXPECT_FALSE(ic.IsExitPlusGuned());
    EXPECT_EQ(ic.GetEquipByID(3)->itemplantformid(), 999);
    EXPECT_EQ(ic.GetEquipList()->size(), 4);
}

TEST_F(ItemConfigTest, BagSortsAreStableBubbleSorts) {
    SignIn();
    AddPiece(60002, 1, 0);  // 0
    AddPiece(60001, 1, 0);  // 1
    AddPiece(40001, 1, 0);  // 2: a weapon has the lower type
    AddPiece(60001, 1, 0);  // 3: same record as 1, stays behind it
    AddPiece(60001, 2, 0);  // 4: higher quality first
    AddPiece(60001, 1, 5);  // 5: higher level first
    ItemConfig& ic = ItemConfig::GetIns();
    // Quality decides first (4), then level (5), then type (2), then record id, which puts 0 with
    // its 60002 last. Pieces 1 and 3 tie on everything and keep their order.
    EXPECT_EQ(Ids(ic.GetAllEquipListByQualitySort()), (std::vector<int>{4, 5, 2, 1, 3, 0}));
    // Here type decides first, with the weapon at the end, and level comes before quality: piece 5
    // at level 5 precedes piece 4, whose quality is higher.
    EXPECT_EQ(Ids(ic.GetAllEquipListByTypeSort()), (std::vector<int>{5, 4, 1, 3, 0, 2}));
}

TEST_F(ItemConfigTest, ComposeCheckCountsPiecesBelowTheirHighestQuality) {
    SignIn();
    for (int i = 0; i < 3; ++i) AddPiece(60001, 2, 0);  // highest quality 2
    EXPECT_EQ(ItemConfig::GetIns().IsEquipCanUpQuality(), -1);
    Rec().clear_equiplist();
    AddPiece(60001, 2, 0);
    AddPiece(60002, 2, 0);  // another record of the same quality counts
    AddPiece(60002, 2, 3);
    EXPECT_EQ(ItemConfig::GetIns().IsEquipCanUpQuality(), -1);  // the first of a run counts, the capped one not
    // The third 60002 of quality 2 turns the answer from -1 to 2; the level 3 on one of them does
    // not keep it from counting.
    AddPiece(60002, 2, 0);
    EXPECT_EQ(ItemConfig::GetIns().IsEquipCanUpQuality(), 2);
}

TEST_F(ItemConfigTest, RewardListsSortForDisplay) {
    ItemList list = Grant({{40001, 1}, {190001, 1}, {60001, 2}, {10034, 5}, {180069, 1}, {40001, 2}, {20035, 1}});
    ItemConfig::GetIns().RewardShowSort(list);
    std::vector<int> ids;
    // Packs id and quality into one number so that a single comparison covers both: 400012 is a
    // 40001 of quality 2. Equipment comes last, ordered by quality before id, so 600012 stands
    // ahead of 400011.
    for (auto& i : list) ids.push_back(i->itemplantformid() * 10 + (i->has_equip() ? i->equip().quality() : 0));
    EXPECT_EQ(ids, (std::vector<int>{100340, 200350, 1800690, 1900010, 400012, 600012, 400011}));
    EXPECT_EQ(ItemConfig::GetIns().GetIndexByItemGroup(ItemGroup::Charactor), 0);
    EXPECT_EQ(ItemConfig::GetIns().GetIndexByItemGroup(ItemGroup::Equip), 8);

    // Unlike the display order above, this sort puts the chest key after the equipment.
    ItemList byType = Grant({{190001, 1}, {40001, 0}, {60001, 2}, {10034, 5}});
    ItemConfig::GetIns().ItemDataListSortByTypeAndQuality(byType);
    EXPECT_EQ(byType[0]->itemplantformid(), 10034);
    EXPECT_EQ(byType[1]->itemplantformid(), 60001);  // quality 2 before the quality-0 weapon
    EXPECT_EQ(byType[2]->itemplantformid(), 40001);
    EXPECT_EQ(byType[3]->itemplantformid(), 190001);
}

TEST_F(ItemConfigTest, TheTestPackIsGrantedWithItsLevelAndMaterials) {
    SignIn();
    ItemConfig::GetIns().TestReward(0);
    EXPECT_EQ(Rec().gold(), 0);

    ItemConfig::GetIns().TestReward(3);
    EXPECT_EQ(Rec().level(), 30);
    EXPECT_EQ(Rec().gold(), 1000000);
    EXPECT_EQ(Rec().weaponplus().weaponplus().count(), 10000);
    EXPECT_EQ(Rec().equipplus().equipplus().count(), 10000);
    EXPECT_EQ(PrefileData::GetIns()->GetClearLevel(0), 2);
    EXPECT_EQ(PrefileData::GetIns()->GetLevelData(1, 0), 8);
    ASSERT_EQ(Rec().equiplist_size(), 3);  // the gun and both heads, at their highest
    EXPECT_EQ(Rec().equiplist(0).equip().quality(), 3);
    EXPECT_EQ(Rec().equiplist(0).equip().level(), 20);
    EXPECT_EQ(PrefileData::GetIns()->GetTutorialStepState(TutorialStep::UnLockHardMode), 1);
    // Only this exact line is counted, so other reports from the pack do not matter, but granting
    // the gems twice would fail.
    EXPECT_EQ(std::count(reports.lines.begin(), reports.lines.end(), "GetCurrecy|2|TestReward|1000000"), 1);
}

}  // namespace
}  // namespace game::test
