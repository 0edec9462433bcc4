/*
 * Checks the common item cell: the count text it shows, the gain that floats up from a growing
 * count, what a tap on it opens and how a press shrinks it. Each test builds a manager, makes a
 * cell from the manager's itembox template, activates it and fills it with an item record. The
 * result is read from the cell's text or from the screen on top of the stack. The fixture's item
 * table decides how a record is treated, so it has to be in place before a cell is filled.
 */
#include <google/protobuf/text_format.h>

#include "AnimatorControllerData.pb.h"
#include "ItemDataConfig.pb.h"
#include "data/record/ItemDataConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/IGetJumpScreen.h"
#include "ui/framework/UIAddNumAnimation.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIItemDes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UIWidgets.h"

namespace game::test {
namespace {

// The sources list, remembering the item it was given.
class SourcesScreen : public UIBase, public IGetJumpScreen {
public:
    // Keeps just the record number; 0 means that no item was handed over.
    void SetInfo(const rec::Item& item) override { shown = item.itemplantformid(); }
    int shown = 0;
};

// Loads one record for each kind the tests need: gold with a count and text ids, a weapon without
// a count, and a bought gem pack.
class UIItemBoxTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::ItemDataConfig table;
        // A failed parse ends SetUp and the test body is skipped, so no test runs against an empty
        // table.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 10034 value { ID: 10034 itemType: Gold iconName: "gold" boardName: "board"
                                           nameId: 900 desId: 901 resdesId: 902 } }
            itemDatas { key: 40001 value { ID: 40001 itemType: Weapon iconName: "gun1" boardName: "board" } }
            itemDatas { key: 110001 value { ID: 110001 itemType: IapGem iconName: "gem" iapItemData { iapType: Gem value: 100 } } }
        )", &table));
        ItemDataConfig::SetTable(table);
    }
    void TearDown() override {
        // Drops the static table so that the next test does not see these records.
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }
};

// Every scene's screen manager carries the item cell; a cell shows a count for counted kinds only,
// and an item the table does not know leaves an empty cell rather than failing.
TEST_F(UIItemBoxTest, TheManagersCellShowsCountsByKind) {
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain)});
    ASSERT_TRUE(ui.itembox);
    struct Case {
        const char* what;
        rec::Item item;
        const char* count;
    };
    rec::Item gold, gun, unknown;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(350);
    gun.set_itemplantformid(40001);
    gun.mutable_equip()->set_quality(2);
    // Not in the table, though it carries a count of 7, so the empty text below comes from the
    // missing record and not from a missing count.
    unknown.set_itemplantformid(99999);
    unknown.mutable_golditem()->set_count(7);
    const Case cases[] = {{"gold", gold, "X350"}, {"equipment", gun, ""}, {"unknown record", unknown, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* cell = ui.itembox(&ui.uipara->transform());
        ASSERT_NE(cell, nullptr);
        cell->SetActive(true);
        auto* box = cell->GetComponent<UIItemBox>();
        ASSERT_NE(box, nullptr);
        // Puts a text in first, so an empty one afterwards proves that filling the cell clears it.
        box->SetNum("stale");
        box->SetItemInfor(c.item);
        ASSERT_TRUE(box->numtext);
        EXPECT_EQ(box->numtext->text(), c.count);
        // The cell keeps its item even when the table has no record for it.
        ASSERT_NE(box->item(), nullptr);
        EXPECT_EQ(box->item()->itemplantformid(), c.item.itemplantformid());
    }
}

// The partial count, the have-against-need count and the gain float of a running count.
TEST_F(UIItemBoxTest, PartialCountsAndTheirGainFloat) {
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain)});
    engine::SceneObject* cell = ui.itembox(&ui.uipara->transform());
    cell->SetActive(true);
    auto* box = cell->GetComponent<UIItemBox>();
    rec::Item gold, gun;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(7);
    gun.set_itemplantformid(40001);
    gun.mutable_equip()->set_quality(1);
    struct Fill {
        const rec::Item* item;
        float fill;
        const char* shown;
    };
    // The shown part is rounded down: half of 7 is 3.5 and reads 3/7. Equipment counts as one
    // piece, so 0.99 still reads 0/1 and only a full 1 gives 1/1.
    for (const Fill& c : {Fill{&gold, 0.5f, "3/7"}, Fill{&gold, 1, "7/7"}, Fill{&gun, 0.99f, "0/1"}, Fill{&gun, 1, "1/1"}}) {
        box->SetItemInforFill(*c.item, c.fill);
        EXPECT_EQ(box->numtext->text(), c.shown);
    }

    struct Need {
        int have, need;
        engine::Color colour;
    };
    // Having exactly what is needed counts as enough: 2 of 3 is reddish, 3 of 3 is white.
    for (const Need& c : {Need{2, 3, {1, 114 / 255.0f, 114 / 255.0f, 1}}, Need{3, 3, {1, 1, 1, 1}}}) {
        box->SetNum(c.have, c.need);
        EXPECT_EQ(box->numtext->text(), std::to_string(c.have) + "/" + std::to_string(c.need));
        EXPECT_EQ(box->numtext->color(), c.colour);
    }

    // Each running float is a child of addnumpos, so the child count tells how many there are.
    auto floats = [&] { return box->addnumpos->transform().childCount(); };
    // Sets the starting count of 3 before floats are switched on. The extra 0.01 keeps float
    // rounding from losing a unit: 7 times the fill is 3.07, which rounds down to 3 and not to 2.
    box->SetItemInforFill(gold, 3 / 7.0f + 0.01f);
    box->SetAddNumState(true);
    // The count goes from 3 to 5 and the float shows the difference, +2, not the new count.
    box->SetItemInforFill(gold, 5 / 7.0f + 0.01f);
    // Stops the test if no float came up, because the next line takes child 0.
    ASSERT_EQ(floats(), 1);
    EXPECT_EQ(box->addnumpos->transform().GetChild(0)->gameObject().GetComponent<UIAddNumAnimation>()->numtext->text(), "+2");
    box->SetItemInforFill(gold, 5 / 7.0f + 0.01f);
    // First 5 again, then 4: neither is a gain, so the float from before stays the only one.
    box->SetItemInforFill(gold, 4 / 7.0f + 0.01f);
    EXPECT_EQ(floats(), 1) << "the same count or a fall floats nothing";
    Run(2.1f);
    EXPECT_EQ(floats(), 0) << "the float goes after two seconds";
}

// A tap opens the details by the cell's state, filled with the cell's item; the variant with the
// go-to button hands the item on to the sources list.
TEST_F(UIItemBoxTest, TapOpensTheDetailsOfTheCellsItem) {
    // Ids 900, 901 and 902 are the name, description and source texts that the gold record points
    // to.
    UseTexts(LangText::en, {{900, "Gold"}, {901, "Spend it in the shop."}, {902, "Runs and chests."}});
    UIScreenEntry sources{UIType::UIGetJump, false, [](engine::Transform* parent) {
                              engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "sources");
                              root->AddComponent<SourcesScreen>();
                              return root;
                          }};
    // Both variants of the details screen come from the same template maker; the flag adds the
    // go-to button.
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain), {UIType::UIItemDes, false, UIItemDes::Template(false)},
                                           {UIType::UIItemDesHaveGoToBtn, false, UIItemDes::Template(true)}, sources});
    rec::Item gold;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(350);
    struct Case {
        int state;
        UIType opens;
    };
    // State 0 opens the plain details and state 1 those with the go-to button. State 2 opens
    // nothing, so the default UIMain is still the answer for the top screen.
    for (const Case& c : {Case{0, UIType::UIItemDes}, Case{1, UIType::UIItemDesHaveGoToBtn}, Case{2, UIType::UIMain}}) {
        SCOPED_TRACE(c.state);
        // Takes down the screens of the case before, otherwise state 2 would find the details of
        // state 1 on top.
        ui.RemoveAllUI();
        engine::SceneObject* cell = ui.itembox(&ui.uipara->transform());
        cell->SetActive(true);
        auto* box = cell->GetComponent<UIItemBox>();
        box->SetItemInfor(gold);
        box->SetBtnState(c.state);
        // Calls the button's listeners directly, so this test says nothing about whether a finger
        // would reach the button.
        box->itembtn->onClick().Invoke();
        EXPECT_EQ(ui.GetTopUIRes().uitype, c.opens);
        auto* des = ui.GetTopUIRes().Get<UIItemDes>(c.opens);
        // There are no details to look at when nothing was opened.
        if (c.opens == UIType::UIMain) continue;
        ASSERT_NE(des, nullptr);
        EXPECT_EQ(des->nametext->text(), "Gold");
        EXPECT_EQ(des->destext->text(), "Spend it in the shop.");
        EXPECT_EQ(des->sourcetext->text(), "Runs and chests.");
        ASSERT_NE(des->itembox(), nullptr);
        EXPECT_EQ(des->itembox()->numtext->text(), "") << "the popup's cell shows no count";
        if (c.state != 1) continue;
        // The go-to button passes on the item that the details were opened with, so the list ends
        // up with record 10034.
        des->OnClickGoToBtn();
        auto* list = ui.GetTopUIRes().Get<SourcesScreen>(UIType::UIGetJump);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->shown, 10034);
    }
}

// Finger taps: a bought pack's cell is inert and lets the tap through to what holds it; the
// details popup's own cell opens nothing more.
TEST_F(UIItemBoxTest, BoughtPacksAndTheDetailsOwnCellOpenNothing) {
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain), {UIType::UIItemDes, false, UIItemDes::Template(false)}});
    // Gold takes the tap itself, while the gem pack must leave it to the tile around it.
    struct Case {
        const char* what;
        int itemid;
        bool opens;
    } cases[] = {{"gold", 10034, true}, {"gem pack", 110001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.RemoveAllUI();
        Frame();
        // The cell lies inside this larger tile, which has its own button, so a tap the cell lets
        // through shows up in holderTaps.
        engine::SceneObject* holder = UIWidgets::Child(ui.uipara->transform(), "tile", {0, 0}, {400, 400});
        holder->AddComponent<engine::UIImage>();
        int holderTaps = 0;
        holder->AddComponent<engine::Button>()->onClick().AddListener([&holderTaps] { ++holderTaps; });
        engine::SceneObject* cell = ui.itembox(&holder->transform());
        cell->SetActive(true);
        rec::Item item;
        item.set_itemplantformid(c.itemid);
        // The count belongs in the message of the item's own kind: gold in golditem, gems in
        // gemitem.
        if (c.itemid == 10034) item.mutable_golditem()->set_count(5);
        else item.mutable_gemitem()->set_count(100);
        cell->GetComponent<UIItemBox>()->SetItemInfor(item);
        // Goes through the pointer path and not through Invoke, because the question here is which
        // object receives the touch.
        Tap(engine::RectTransform::Of(*cell));
        EXPECT_EQ(ui.GetTopUIRes().uitype, c.opens ? UIType::UIItemDes : UIType::UIMain);
        // Exactly one of the two reacts: either the details open and the tile counts 0, or nothing
        // opens and the tile counts 1.
        EXPECT_EQ(holderTaps, c.opens ? 0 : 1);
        if (!c.opens) continue;
        auto* des = ui.GetTopUIRes().Get<UIItemDes>(UIType::UIItemDes);
        ASSERT_NE(des, nullptr);
        ASSERT_NE(des->itembox(), nullptr);
        Tap(engine::RectTransform::Of(des->itembox()->gameObject()));
        // Still the one details screen: a tap on the cell inside it neither stacks a second one
        // nor closes the first.
        EXPECT_EQ(ui.GetPushUICount(), 1);
        EXPECT_EQ(ui.GetTopUIRes().uitype, UIType::UIItemDes);
    }
}

// A finger held on a cell: the tap area under it takes the press and the visible cell shrinks
// until the finger lifts, then the cell is back at its own scale and the tap opens the details.
TEST_F(UIItemBoxTest, APressOnTheTapAreaShrinksTheCell) {
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain), {UIType::UIItemDes, false, UIItemDes::Template(false)}});
    engine::SceneObject* cell = ui.itembox(&ui.uipara->transform());
    cell->SetActive(true);
    // A scale other than 1 shows that the press works relative to the cell's own scale, and that
    // lifting brings back 0.8 and not 1.
    cell->transform().SetLocalScale({0.8f, 0.8f, 1});
    rec::Item gold;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(5);
    cell->GetComponent<UIItemBox>()->SetItemInfor(gold);
    // The controller every built button plays, as the shipped content defines it.
    rec::AnimatorControllerData press;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        parameters { name: "Pressed" type: TRIGGER }
        parameters { name: "Normal" type: TRIGGER }
        layers { defaultState: "Normal"
                 states { name: "Normal" length: 0.1 loop: true }
                 states { name: "Pressed" length: 0.1 loop: true }
                 anyStateTransitions { destination: "Pressed" conditions { mode: IF parameter: "Pressed" } }
                 anyStateTransitions { destination: "Normal" conditions { mode: IF parameter: "Normal" } } })",
                                                              &press));
    // The tap area is an object apart from the cell's root. It has the button, the animator and
    // the press component, while the shrinking happens on the root.
    engine::SceneObject& area = cell->GetComponent<UIItemBox>()->itembtn->gameObject();
    ASSERT_NE(area.GetComponent<UIPressScale>(), nullptr);
    // With these transitions the Pressed and Normal triggers move the animator to the state of the
    // same name from whichever state it is in.
    area.GetComponent<engine::Animator>()->SetController(engine::AnimatorController::FromRecord(press));
    Frame();
    // Makes sure that a touch on the cell lands on the tap area; otherwise the press below would
    // test nothing.
    ASSERT_TRUE(TapReaches(engine::RectTransform::Of(*cell), area));

    // Taken once, before the press, so that the finger lifts at the same point where it went down.
    const engine::Vector2 at = CentreOf(engine::RectTransform::Of(*cell));
    engine::EventSystem::Get().PointerDown(at, 0);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(cell->transform().localScale().x, 0.8f * UIPressScale::kPressedScale);
    // If the area shrank along with the cell, the factor would apply twice to what is drawn in it.
    EXPECT_FLOAT_EQ(area.transform().localScale().x, 1) << "only the cell shrinks, once";
    engine::EventSystem::Get().PointerUp(at, 0);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(cell->transform().localScale().x, 0.8f);
    // The details open once the finger has lifted, so shrinking the cell does not cost the tap.
    EXPECT_EQ(ui.GetTopUIRes().uitype, UIType::UIItemDes);
}

}  // namespace
}  // namespace game::test
