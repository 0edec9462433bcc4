// The equipment page, the equipment info and the hero chooser on a signed-in player with a small
// item table (two heroes, a gun, two helmets, gold and the two upgrade materials). No asset
// bundles: the hero models are not built, which the page must survive.
#include <string>
#include <vector>

#include "ItemDataConfig.pb.h"
#include "core/GameEvent.h"
#include "data/inventory/ItemConfig.h"
#include "data/inventory/RedPointItem.h"
#include "data/record/ItemDataConfig.h"
#include "engine/assets/AssetBundles.h"
#include "engine/ui/Canvas.h"
#include "tests/ParseText.h"
#include "tests/data/OwnedPieces.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/meta/equipment/EquipmentScreens.h"
#include "ui/meta/equipment/UIActorBoard.h"
#include "ui/meta/equipment/UIActorChange.h"
#include "ui/meta/equipment/UIEquipInfo.h"
#include "ui/meta/equipment/UIEquipPlusAnimation.h"
#include "ui/meta/equipment/UIEquipedAnimation.h"
#include "ui/meta/lobby/LobbySlots.h"

namespace game::test {
namespace {

// Protobuf text format, parsed in SetUp. The tests lean on these values: the second hero costs 500
// gems, and equipPlusMaxLevels caps a piece's level by its quality, so quality 0 stops at 10 and
// quality 2 at 30. The cap shown for the gun comes from that list and not from its own maxLevel of
// 20, so changing either needs a look at the expected level lines.
const char* kTable = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 140001 value { ID: 140001 itemType: Actor resName: "nohero1" nameId: 901 actorData { index: 0 } } }
itemDatas { key: 140002 value { ID: 140002 itemType: Actor resName: "nohero2" nameId: 902 actorData { index: 1 actorprice: 500 } } }
itemDatas { key: 40001 value { ID: 40001 itemType: Weapon resName: "gun1" equipData { maxLevel: 20 maxQuality: 3 baseAtt: 1 attDatas: [3, 4] attValues: [0.5, 2] baseValueMul: 2 } } }
itemDatas { key: 60001 value { ID: 60001 itemType: Head equipData { maxLevel: 20 maxQuality: 3 baseAtt: 301 baseValueMul: 1 } } }
itemDatas { key: 180067 value { ID: 180067 itemType: EquipPlusItem equipPlusItemData { plusType: Weapon number: 1 } } }
itemDatas { key: 180069 value { ID: 180069 itemType: EquipPlusItem equipPlusItemData { plusType: Equip number: 1 } } }
equipData: [1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36]
equipPlusMaxLevels: [10, 20, 30, 40]
)";

// Holds the player record that the tests edit directly. The screens do not watch the record: a
// test changes it first and then builds, opens or redraws the screen that should show the change.
class EquipmentTest : public UiFixture {
public:
    // The base fixture comes up first and goes down last, so the item table is set and reset while
    // the base is in place.
    void SetUp() override {
        UiFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kTable));
        // 901 and 902 are the nameId values of the two heroes in the table. The level text has a
        // single placeholder, which takes the whole pair, as in "Level 3/10".
        UseTexts(LangText::en, {{UIActorBoard::kTextSortQuality, "Quality"},
                                {UIActorBoard::kTextSortType, "Type"},
                                {UIEquipInfo::kTextLevel, "Level %s"},
                                {UIEquipInfo::kTextLevelUp, "Level up"},
                                {UIEquipInfo::kTextMaxLevel, "Max level"},
                                {901, "Ranger"},
                                {902, "Engineer"}});
        record = PrefileData::LoadPrefileData("tester");
        // Removes whatever pieces the loaded record brings, so that the cell counts below depend
        // on the pieces a test adds and nothing else.
        record->Data().clear_equiplist();
    }
    void TearDown() override {
        // The table is static and would outlive the test, so it is reset here for whichever test
        // runs next.
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }

    // pos is the worn position counted from 1, and 0 means the piece lies in the backpack. The
    // page's slot lists count from 0, so position 3, the head, is slot 2.
    rec::Item* AddPiece(int itemid, int quality, int level, int pos = 0) {
        return test::AddPiece(record->Data(), itemid, quality, level, pos);
    }
    // A negative count leaves the stack out of the record, while 0 creates a stack that holds
    // nothing; the page has to cope with both. Both stacks are cleared first, so a case inherits
    // nothing from the one before.
    void SetStacks(int weapon, int equip) {
        rec::PrefileData& d = record->Data();
        d.clear_weaponplus();
        d.clear_equipplus();
        if (weapon >= 0) {
            d.mutable_weaponplus()->set_itemplantformid(180067);
            d.mutable_weaponplus()->mutable_weaponplus()->set_count(weapon);
        }
        if (equip >= 0) {
            d.mutable_equipplus()->set_itemplantformid(180069);
            d.mutable_equipplus()->mutable_equipplus()->set_count(equip);
        }
    }
    // The equipment page on a page object of the lobby's size under a canvas.
    UIActorBoard& MakeBoard() {
        engine::SceneObject* canvas = engine::SceneObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* page = engine::SceneObject::CreateChild("EquipPage", canvas->transform());
        engine::RectTransform::Of(*page).SetSizeDelta({750, 1034});
        // The board is drawn from the record by the time MakeBoard returns, so pieces added before
        // the call are already on it. Pieces added or changed later need SetBackPack, SetEquipPlus
        // or ResetInfo before they show.
        EquipmentScreens::Board(engine::RectTransform::Of(*page));
        return *page->GetComponent<UIActorBoard>();
    }
    // A screen manager whose table holds the equipment screens.
    static void MakeScreens() {
        // The main screen is the root of the stack. A popup that has closed therefore leaves a
        // push count of 0, which is what the tests check for.
        std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
        RegisterEquipmentScreens(table);
        Build(UIType::UIMain, std::move(table));
        Frame();
    }
    // The popup opens without a piece and is filled by SetInfo afterwards. The result is null when
    // the info is not the top screen, so callers assert on it before use.
    static UIEquipInfo* OpenInfo(const rec::Item& piece) {
        Open(UIType::UIEquipInfo);
        UIEquipInfo* info = UIManager::Ins->GetTopUIRes().Get<UIEquipInfo>(UIType::UIEquipInfo);
        if (info) info->SetInfo(piece);
        return info;
    }
    template <class Cell>
    static int Shown(const std::vector<engine::Ref<Cell>>& cells) {
        // Counts cells by their own active flag, because a list may keep hidden cells; empty
        // references are skipped before they are followed. Adding the bool adds one per visible
        // cell.
        int n = 0;
        for (const auto& c : cells) n += c && c->gameObject().activeSelf();
        return n;
    }
    // A missing cell yields a text that matches no expected count, so the test fails with a
    // readable difference instead of crashing on null.
    static std::string Num(const UIItemBox* cell) { return cell ? cell->numtext->text() : "<none>"; }

    // Null until SetUp loads it; the fixture uses it but does not delete it.
    PrefileData* record = nullptr;
};

TEST_F(EquipmentTest, BackpackShowsWholeRowsOfCellsAndAtLeastOneRow) {
    // Pieces against cells, in rows of five: 6 pieces need a second row, so 10 cells, and 11 need
    // a third, so 15. No pieces still give one row of 5.
    const std::pair<int, int> cases[] = {{0, 5}, {5, 5}, {6, 10}, {10, 10}, {11, 15}};
    UIActorBoard& board = MakeBoard();
    for (auto [pieces, cells] : cases) {
        SCOPED_TRACE(pieces);
        record->Data().clear_equiplist();
        for (int i = 0; i < pieces; ++i) AddPiece(60001, 0, i);
        board.SetBackPack();
        EXPECT_EQ(board.BackpackCellCount(), cells);
        // The cell count includes the empty places that fill up the last row, whereas these boxes
        // stand for pieces: 6 pieces show 6 boxes on 10 cells.
        EXPECT_EQ(Shown(board.unequipboxes()), pieces);
        // The content height follows the number of rows, so 15 cells in rows of five make it three
        // cell spaces high.
        EXPECT_EQ(board.equipcontent->sizeDelta().y, cells / board.hcount * board.cellspace);
    }
}

TEST_F(EquipmentTest, WornPiecesFillTheirSlotsAndEmptySlotsShowTheirPlaceholders) {
    // Gun at position 1 and helmet at position 3 fill slots 0 and 2. The second helmet has no
    // position, so it is the one box expected in the backpack.
    AddPiece(40001, 1, 2, 1);
    AddPiece(60001, 0, 0, 3);
    AddPiece(60001, 2, 0);
    UIActorBoard& board = MakeBoard();
    ASSERT_EQ(board.equipedboxes().size(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        const bool worn = slot == 0 || slot == 2;
        EXPECT_EQ(board.equipedboxes()[slot]->gameObject().activeSelf(), worn);
        // The placeholder icon is the exact opposite of the worn box, so a slot shows one of the
        // two and not both.
        EXPECT_EQ(board.equipmentbarlist[slot]->diicon->activeSelf(), !worn);
    }
    EXPECT_EQ(board.equipedboxes()[0]->level->text(), "+2");
    EXPECT_EQ(Shown(board.unequipboxes()), 1);
    // Without the hero's template there is no model, and no attribute to show.
    EXPECT_EQ(board.actor(), nullptr);
    EXPECT_EQ(board.attacktext->text(), "");

    // Taking everything off empties every slot.
    for (rec::Item& p : *record->Data().mutable_equiplist()) p.mutable_equip()->set_equippos(0);
    // The loop above changed the record alone; the page keeps its old boxes until this redraw
    // moves all three pieces to the backpack.
    board.ResetInfo();
    EXPECT_EQ(Shown(board.equipedboxes()), 0);
    for (const auto& bar : board.equipmentbarlist) EXPECT_TRUE(bar->diicon->activeSelf());
    EXPECT_EQ(Shown(board.unequipboxes()), 3);
}

TEST_F(EquipmentTest, MaterialRowListsOnlyTheStacksThatHoldSome) {
    struct Case {
        int weapon, equip;  // -1: no stack
        std::vector<std::string> counts;
    };
    const Case cases[] = {
        {-1, -1, {}}, {0, 0, {}}, {7, -1, {"7"}}, {7, 0, {"7"}}, {7, 3, {"3", "7"}},
    };
    // One board serves all cases, so every SetEquipPlus call has to replace what the case before
    // it drew.
    UIActorBoard& board = MakeBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << " " << c.equip);
        SetStacks(c.weapon, c.equip);
        board.SetEquipPlus();
        std::vector<std::string> counts;
        // Reads the visible cells in row order. With 7 weapon and 3 equip materials the row reads
        // 3, then 7, so the order of the stacks is checked along with their counts.
        for (const auto& cell : board.materialboxes())
            if (cell->gameObject().activeSelf()) counts.push_back(Num(cell.Get()));
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(EquipmentTest, SortButtonSwitchesOrderAndCaptionAndBackAgain) {
    // The two pieces differ so that the orders disagree: by quality the gun (1) comes before the
    // helmet (0), by type the helmet comes first.
    const int gun = AddPiece(40001, 1, 0)->id();
    const int helmet = AddPiece(60001, 0, 5)->id();
    UIActorBoard& board = MakeBoard();
    // Looks up the first cell's piece again at every call, since a change of order puts another
    // piece there.
    auto first = [&] { return UIActorBoard::PieceOf(*board.unequipboxes()[0].Get())->id(); };
    EXPECT_EQ(board.sortbtntext->text(), "Quality");
    EXPECT_EQ(first(), gun);
    board.OnClickChangeSort();
    EXPECT_EQ(board.sorttype(), SortType::ItemType);
    EXPECT_EQ(board.sortbtntext->text(), "Type");
    EXPECT_EQ(first(), helmet);
    board.OnClickChangeSort();
    EXPECT_EQ(board.sortbtntext->text(), "Quality");
    EXPECT_EQ(first(), gun);
}

TEST_F(EquipmentTest, TutorialPointsAtTheFirstBackpackGunOrNothing) {
    AddPiece(60001, 2, 0);
    UIActorBoard& board = MakeBoard();
    EXPECT_EQ(board.GetTutorialRectTrfom(), nullptr);
    // This gun has quality 0 and sorts behind the quality 2 helmet, so it lands in the second
    // cell. The tutorial must therefore search for a gun and cannot simply take the first cell.
    AddPiece(40001, 0, 0);
    // The gun was added after the board was drawn and has no cell until this call.
    board.SetBackPack();
    engine::RectTransform* at = board.GetTutorialRectTrfom();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(board.unequipboxes()[1]->gameObject().transform().parent(), &at->transform());
}

// A helmet put on flies from its backpack cell to the head slot; the slots and the backpack are
// redrawn once the flight is over, not before.
TEST_F(EquipmentTest, EquippedPieceFliesToItsSlotAndThePageRedrawsAfterTheFlight) {
    rec::Item* helmet = AddPiece(60001, 0, 0);
    UIActorBoard& board = MakeBoard();
    auto* anim = board.gameObject().GetComponent<UIEquipedAnimation>();
    ASSERT_NE(anim, nullptr);
    // Position 3 goes into the record without a redraw, so the page still shows the helmet in the
    // backpack, where the flight begins.
    helmet->mutable_equip()->set_equippos(3);  // what the transaction did
    anim->PlayEquipedAnimation(board.unequipboxes()[0]);
    ASSERT_NE(anim->flyingcopy(), nullptr);
    Run(0.1f);
    EXPECT_FALSE(anim->flyingcopy()->gameObject().activeSelf()) << "shown only after the start delay";
    // Half a second in, the copy is under way. The record already says worn, yet the head slot
    // must stay empty until the copy lands.
    Run(0.4f);
    EXPECT_TRUE(anim->flyingcopy()->gameObject().activeSelf());
    EXPECT_FALSE(board.equipedboxes()[2]->gameObject().activeSelf()) << "the slots wait for the flight";
    Run(0.6f);
    EXPECT_FALSE(anim->flyingcopy()->gameObject().activeSelf());
    // Compares centres instead of corners, so the copy may differ in size from the slot; one unit
    // of difference is allowed.
    const engine::UIRect slot = anim->equipedlistpos[2]->GetWorldRect();
    const engine::UIRect copy = engine::RectTransform::Of(anim->flyingcopy()->gameObject()).GetWorldRect();
    EXPECT_NEAR(copy.x + copy.width / 2, slot.x + slot.width / 2, 1);
    EXPECT_NEAR(copy.y + copy.height / 2, slot.y + slot.height / 2, 1);
    EXPECT_TRUE(board.equipedboxes()[2]->gameObject().activeSelf());
    // The helmet was the one piece in the backpack, so after the redraw no box is left there.
    EXPECT_EQ(Shown(board.unequipboxes()), 0);
}

TEST_F(EquipmentTest, InfoShowsLevelCostsAndRowsOfThePiece) {
    struct Case {
        int quality, level, material, gold;
        std::string levelLine, materialCost, goldCost;
        bool canLevel;
        size_t rows;
    };
    // A step from level L costs L + 1 materials and 200 times as much gold: from level 3 that is 4
    // and 800, from level 0 it is 1 and 200. An amount the player cannot cover is wrapped in the
    // red colour tag, and 800 of 800 is enough. Rows grow with quality, one at quality 0 and three
    // at quality 2.
    const Case cases[] = {
        {0, 3, 3, 800, "Level 3/10", "<color=#ff5a5a>3/4</color>", "800/800", true, 1},
        {2, 0, 1, 100, "Level 0/30", "1/1", "<color=#ff5a5a>100/200</color>", true, 3},
        {0, 10, 99, 9999, "Level 10/10", "99/11", "9999/2200", false, 1},
    };
    MakeScreens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelLine);
        // Materials and gold are set before the popup opens, because its costs are drawn from the
        // record at that point.
        record->Data().clear_equiplist();
        SetStacks(c.material, -1);
        record->Data().set_gold(c.gold);
        UIEquipInfo* info = OpenInfo(*AddPiece(40001, c.quality, c.level));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->leveltext->text(), c.levelLine);
        EXPECT_EQ(Num(info->materialcell()), c.materialCost);
        EXPECT_EQ(Num(info->goldcell()), c.goldCost);
        // Too little material or gold leaves the button pressable; reaching the level cap is what
        // disables it. In the last case the player could pay, yet the level is 10 of 10.
        EXPECT_EQ(info->levelupbtn->interactable(), c.canLevel);
        EXPECT_EQ(info->levelupbtn->gameObject().GetComponentInChildren<engine::Text>()->text(),
                  c.canLevel ? "Level up" : "Max level");
        EXPECT_EQ(info->attrows().size(), c.rows);
        // The piece is not worn, so the popup offers to put it on and hides the button that takes
        // it off.
        EXPECT_TRUE(info->equipbtn->gameObject().activeSelf());
        EXPECT_FALSE(info->unequipbtn->gameObject().activeSelf());
        info->CloseUI();
        // Gives the popup time to close before the next case opens it again.
        Run(0.5f);
    }
}

TEST_F(EquipmentTest, LevelUpPaysShowsTheOldLevelFirstAndATooPoorTryChangesNothing) {
    MakeScreens();
    // Enough for exactly one step from level 3: it takes 4 materials and 800 gold, leaving 0 and
    // 200. The next step would need 5 and 1000, so the second press has to fail.
    SetStacks(4, -1);
    record->Data().set_gold(1000);
    const int id = AddPiece(40001, 0, 3)->id();
    UIEquipInfo* info = OpenInfo(*record->Data().mutable_equiplist(0));
    ASSERT_NE(info, nullptr);
    auto* anim = info->gameObject().GetComponent<UIEquipPlusAnimation>();
    ASSERT_NE(anim, nullptr);
    TapButton("EquipLevelUpButton");
    // Long enough for the press to be handled but shorter than the delay of the level text. The
    // record is already at level 4 while the popup still reads 3.
    Run(0.05f);
    EXPECT_TRUE(info->IsClickLevelUpTutorial());
    EXPECT_EQ(ItemConfig::GetIns().GetEquipByID(id)->equip().level(), 4);
    EXPECT_EQ(record->Data().gold(), 200);
    EXPECT_EQ(record->Data().weaponplus().weaponplus().count(), 0);
    EXPECT_EQ(info->leveltext->text(), "Level 3/10") << "the old level shows first";
    // The wait is taken from the animation's own setting plus a small margin, so the test still
    // holds if that delay is changed.
    Run(anim->leveltextchangetime + 0.1f);
    EXPECT_EQ(info->leveltext->text(), "Level 4/10");

    // Now too poor: nothing is paid, the level stays, the popup stays open.
    TapButton("EquipLevelUpButton");
    Run(0.5f);
    EXPECT_EQ(ItemConfig::GetIns().GetEquipByID(id)->equip().level(), 4);
    EXPECT_EQ(record->Data().gold(), 200);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIEquipInfo);
}

TEST_F(EquipmentTest, EquipAndTakeOffChangeTheRecordAndCloseThePopup) {
    MakeScreens();
    const int id = AddPiece(60001, 0, 0)->id();
    UIEquipInfo* info = OpenInfo(*ItemConfig::GetIns().GetEquipByID(id));
    ASSERT_NE(info, nullptr);
    TapButton("EquipButton");
    Run(0.5f);
    // The test never names a slot: position 3 follows from the piece being a helmet.
    EXPECT_EQ(ItemConfig::GetIns().GetEquipByID(id)->equip().equippos(), 3);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);

    // Putting the piece on closed the popup, so it is opened again with the changed piece, and now
    // offers to take it off.
    info = OpenInfo(*ItemConfig::GetIns().GetEquipByID(id));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->unequipbtn->gameObject().activeSelf());
    TapButton("UnequipButton");
    Run(0.5f);
    EXPECT_EQ(ItemConfig::GetIns().GetEquipByID(id)->equip().equippos(), 0);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

TEST_F(EquipmentTest, ChooserControlsFollowOwnershipAndChoice) {
    MakeScreens();
    record->Data().set_actorindex(1);  // chosen but not owned: the chooser falls back to the first
    record->Data().set_gem(0);
    Open(UIType::UIActorChange);
    Frame();
    UIActorChange* chooser = UIManager::Ins->GetTopUIRes().Get<UIActorChange>(UIType::UIActorChange);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->currectindex(), 0);
    // The fallback is also written back to the record, so the unowned choice does not survive
    // opening the chooser.
    EXPECT_EQ(record->Data().actorindex(), 0);
    EXPECT_EQ(chooser->PageCount, 2);
    EXPECT_EQ(chooser->actorname->text(), "Ranger");
    // In order: the buy button, the choose button and the mark of the hero in use. The first hero
    // is owned and in use, an unowned hero shows just the buy button, and one owned but not in use
    // shows just the choose button.
    auto shown = [&] {
        return std::vector<bool>{chooser->buyBtn->activeSelf(), chooser->btn->activeSelf(), chooser->use->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));

    // Released at the far end, the row goes to the second hero; buying it without gems changes nothing.
    engine::ScrollRect* scroll = chooser->gameObject().GetComponent<engine::ScrollRect>();
    // 1 is the far end of the scroll range, and with two pages that is the second hero. Setting
    // the position does not choose a page; SetScrollInfor, called here in place of a finger's
    // release, does.
    scroll->SetHorizontalNormalizedPosition(1);
    chooser->SetScrollInfor();
    Run(0.1f);
    EXPECT_EQ(chooser->currectindex(), 1);
    EXPECT_EQ(chooser->actorname->text(), "Engineer");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    TapButton("ActorBuyButton");
    Run(0.2f);
    // State 0 means not owned and 1 means owned. With no gems the purchase must leave it at 0.
    EXPECT_EQ(record->GetActorState(1), 0);

    // The second hero costs 500, so 100 gems must remain. Buying does not choose the hero, which
    // is why the mark of use stays hidden afterwards.
    record->Data().set_gem(600);
    TapButton("ActorBuyButton");
    Run(0.2f);
    EXPECT_EQ(record->GetActorState(1), 1);
    EXPECT_EQ(record->Data().gem(), 100);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

    int changes = 0;
    engine::SceneObject* listener = engine::SceneObject::Create("listener");
    // Registered just before the press, so the count covers the choice alone and not the steps
    // before it.
    GameMain::GetIns().GetGameEventSystem().AddListener(GameEvent::ActorChange, listener, [&](EventData&) { ++changes; }, 0);
    TapButton("ActorChooseButton");
    // The record changes with the press itself, before any time has run. The event count and the
    // closed popup are checked after the wait.
    EXPECT_EQ(record->Data().actorindex(), 1);
    Run(0.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

TEST_F(EquipmentTest, TheChooserHangsItsDecorationOnTheLastHeroOnly) {
    // Unlike the other tests this one needs real hero models, so it points to the bundles and
    // swaps in a table with the resource names hero1 and hero2. Both must be done before the
    // chooser opens, as it builds its models from them.
    engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(R"(
        itemDatas { key: 140001 value { ID: 140001 itemType: Actor resName: "hero1" actorData { index: 0 } } }
        itemDatas { key: 140002 value { ID: 140002 itemType: Actor resName: "hero2" actorData { index: 1 } } })"));
    MakeScreens();
    Open(UIType::UIActorChange);
    Frame();
    UIActorChange* chooser = UIManager::Ins->GetTopUIRes().Get<UIActorChange>(UIType::UIActorChange);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->actors().size(), 2u);
    // A model that failed to load would be null here, and the lookups below go through its
    // transform.
    ASSERT_TRUE(chooser->actors()[0] && chooser->actors()[1]);
    EXPECT_EQ(chooser->actors()[0]->transform().Find("nullactor"), nullptr);
    engine::Transform* decoration = chooser->actors()[1]->transform().Find("nullactor");
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->localPosition(), engine::Vector3());
    EXPECT_TRUE(decoration->gameObject().activeInHierarchy());
}

TEST_F(EquipmentTest, TheInfosDotsAnswerForThePieceShown) {
    std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
    RegisterEquipmentScreens(table);
    // MakeScreens passes no setup step, so the screens are built by hand here to give the manager
    // the dot item that the popup's dots come from.
    Build(UIType::UIMain, std::move(table), [](UIManager& ui) { ui.redpointitem = LobbySlots::RedPoint(); });
    Frame();
    record->SetTutorialStepState(TutorialStep::UnLockEquip, 1, false);
    // Gold and materials are plentiful in every case, so the answers differ by the piece alone and
    // not by what the player can afford.
    record->Data().set_gold(100000);
    SetStacks(50, 50);
    // These are copies, so adding further pieces does not affect them. All three are helmets and
    // compete for one slot, with qualities 1, 2 and 0.
    const rec::Item worn = *AddPiece(60001, 1, 0, 3);  // a worn helmet that can be levelled
    const rec::Item better = *AddPiece(60001, 2, 0);   // beats the worn one
    const rec::Item worse = *AddPiece(60001, 0, 0);    // does not
    struct Case {
        const char* what;
        // The equip dot lights for a backpack piece that beats the worn one. The plus dot lights
        // for the worn piece: the better helmet could be paid for as well, but stays without it
        // while in the backpack.
        const rec::Item* piece;
        bool equipDot, plusDot;
    } cases[] = {{"better", &better, true, false}, {"worse", &worse, false, false}, {"worn", &worn, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIEquipInfo* info = OpenInfo(*c.piece);
        ASSERT_NE(info, nullptr);
        // Passing true includes inactive children, so a dot that is hidden is still found and can
        // be asked for its state.
        auto* equipDot = info->equipredpointpos->gameObject().GetComponentInChildren<RedPointItem>(true);
        auto* plusDot = info->plusredpointpos->gameObject().GetComponentInChildren<RedPointItem>(true);
        ASSERT_TRUE(equipDot && plusDot);
        EXPECT_EQ(equipDot->ShowState(), c.equipDot);
        EXPECT_EQ(plusDot->ShowState(), c.plusDot);
        info->CloseUI();
        Run(0.5f);
    }
}

TEST_F(EquipmentTest, ShakesTakeOnePositionPerStartedStepAndPiecesFlyToTheirSlot) {
    // A started step counts in full, so 2.5 shakes give 3 positions, the same as 3 do, and 0 gives
    // an empty list.
    const std::pair<float, size_t> shakes[] = {{0, 0}, {1, 1}, {2.5f, 3}, {3, 3}};
    engine::SceneObject* obj = engine::SceneObject::Create("anim");
    auto* anim = obj->AddComponent<UIEquipPlusAnimation>();
    for (auto [count, positions] : shakes) {
        anim->shakecount = count;
        const auto list = anim->ShakePositions();
        EXPECT_EQ(list.size(), positions) << count;
        for (engine::Vector2 p : list) {
            // The extent holds two separate reaches: x is how far a shake may go to the left and y
            // how far to the right.
            EXPECT_GE(p.x, -anim->hshakeextent.x);
            EXPECT_LE(p.x, anim->hshakeextent.y);
        }
    }
    // Slot indexes count from 0, one less than the worn position in the record: Head is 2 here and
    // 3 there. Gold cannot be worn and stands for the types without a slot of their own, which get
    // index 0.
    const std::pair<ItemType, int> slots[] = {{ItemType::Weapon, 0}, {ItemType::Wing, 1}, {ItemType::Head, 2},
                                              {ItemType::Chest, 3},  {ItemType::Glove, 4}, {ItemType::Foot, 5},
                                              {ItemType::Gold, 0}};
    for (auto [type, slot] : slots) EXPECT_EQ(UIEquipedAnimation::SlotIndex(static_cast<int>(type)), slot);
}

}  // namespace
}  // namespace game::test
