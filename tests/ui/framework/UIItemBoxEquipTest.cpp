/*
 * Drives the equipment cell through a small composing screen and checks what the cell shows, when
 * it asks a question first and when it adds or takes out its piece. SetUp loads an item table,
 * builds a manager that has a question screen, and creates the composing page. Cell() then makes a
 * cell from the manager's template and ties it to that page, so a tap ends up in the page's chosen
 * list. The tests read the outcome from that list, from the cell's widgets or from the question on
 * top of the stack.
 */
#include <google/protobuf/text_format.h>

#include <algorithm>

#include "ItemDataConfig.pb.h"
#include "data/record/ItemDataConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/IEquipChooseScreen.h"
#include "ui/framework/IEquipUpQualityTip.h"
#include "ui/framework/UIItemBoxCanChoose.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UIManager.h"

namespace game::test {
namespace {

// A composing screen that keeps the cells it was handed.
class ChooseScreen : public engine::Component, public IEquipChooseScreen {
public:
    int GetChooseCount() const override { return static_cast<int>(chosen.size()); }
    // Null while nothing is chosen. The pointer goes into the vector, so it holds only until the
    // list next changes.
    const rec::Item* MainEquip() const override { return chosen.empty() ? nullptr : &chosen.front(); }
    // Stores a copy of the cell's piece and does not filter repeats or limit the count; the limit
    // of three seen below is therefore kept by the cell.
    void AddChooseEquip(UIItemBoxEquip& cell) override { chosen.push_back(cell.m_equip); }
    // Matches by id, not by record, so two pieces of record 40001 stay apart. An id that is not in
    // the list changes nothing.
    void RemoveChooseEquip(const rec::Item& equip) override {
        std::erase_if(chosen, [&](const rec::Item& e) { return e.id() == equip.id(); });
    }
    std::vector<rec::Item> chosen;
};

// The composing screen's question, remembering what it was asked.
class QuestionScreen : public UIBase, public IEquipUpQualityTip {
public:
    // Only remembers the question; the test itself then plays the confirm on the kept cell.
    void SetInfo(int id, engine::Ref<engine::SceneObject> c) override {
        textId = id;
        cell = c;
    }
    int textId = 0;
    engine::Ref<engine::SceneObject> cell;
};

// In these tests a pos of 0 is a piece in the bag and any other pos a worn one. Give each piece
// its own id, since removal and the main-piece check tell pieces apart by it.
rec::Item Piece(int id, int record, int quality, int level, int pos) {
    rec::Item item;
    item.set_id(id);
    item.set_itemplantformid(record);
    item.mutable_equip()->set_quality(quality);
    item.mutable_equip()->set_level(level);
    item.mutable_equip()->set_equippos(pos);
    return item;
}

class UIItemBoxEquipTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::ItemDataConfig table;
        // A failed parse ends SetUp here and the test body is not run. Two weapons and one head
        // piece are enough for the three degrees of likeness: same record, same slot, other slot.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 40001 value { ID: 40001 itemType: Weapon iconName: "gun1" boardName: "board" } }
            itemDatas { key: 40002 value { ID: 40002 itemType: Weapon iconName: "gun2" boardName: "board" } }
            itemDatas { key: 60001 value { ID: 60001 itemType: Head iconName: "hat" boardName: "board" } }
        )", &table));
        ItemDataConfig::SetTable(table);
        UIScreenEntry tip{UIType::UIEquipUpQualityTip, false, [](engine::Transform* parent) {
                              engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "tip");
                              root->AddComponent<QuestionScreen>();
                              return root;
                          }};
        // The callback gives the manager its cell template, which Cell() calls later.
        ui = &Build(UIType::UIMain, {Entry(UIType::UIMain), tip},
                    [](UIManager& m) { m.itemboxequip = UIItemBoxEquip::Template(); });
        // The page is not a screen on the manager's stack, so RemoveAllUI between cases leaves it
        // and its list alone.
        page = engine::SceneObject::Create("compose")->AddComponent<ChooseScreen>();
    }
    void TearDown() override {
        // The table is static and would otherwise carry over into the next test.
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }
    // Makes an active cell in choose mode: the piece first, then the page that receives it, then
    // SetBtnFunction(true). Passing false there switches the cell to remove mode.
    UIItemBoxEquip& Cell(const rec::Item& piece) {
        engine::SceneObject* obj = ui->itemboxequip(&ui->uipara->transform());
        obj->SetActive(true);
        auto* cell = obj->GetComponent<UIItemBoxEquip>();
        cell->SetInfo(piece);
        cell->SetUpInfo(&page->gameObject());
        cell->SetBtnFunction(true);
        return *cell;
    }
    // Null when another screen is on top, which is how a test sees that nothing was asked.
    QuestionScreen* Question() const { return ui->GetTopUIRes().Get<QuestionScreen>(UIType::UIEquipUpQualityTip); }

    UIManager* ui = nullptr;
    ChooseScreen* page = nullptr;
};

TEST_F(UIItemBoxEquipTest, ShowsLevelAndWornMarkerInChooseMode) {
    UIItemBoxEquip& worn = Cell(Piece(1, 40001, 2, 7, 1));
    EXPECT_EQ(worn.level->text(), "+7");
    EXPECT_TRUE(worn.equipedtext->gameObject().activeSelf());
    EXPECT_TRUE(worn.upchoosebtn->gameObject().activeSelf());
    // Level 0 and pos 0: a bag piece, so the worn marker must be off.
    UIItemBoxEquip& bag = Cell(Piece(2, 40001, 2, 0, 0));
    EXPECT_FALSE(bag.equipedtext->gameObject().activeSelf());
    bag.HideLevel();
    // HideLevel switches off the text's parent, so the check looks there and not at the text
    // itself.
    EXPECT_FALSE(bag.level->transform().parent()->gameObject().activeSelf());
}

// The bonus against the main piece, and the colour it is shown in.
TEST_F(UIItemBoxEquipTest, RateLabelByLikenessToTheMainPiece) {
    const rec::Item main = Piece(1, 40001, 1, 0, 0);
    struct Case {
        const char* what;
        rec::Item piece;
        const char* text;
        engine::Color colour;
    };
    // The main piece is id 1 of record 40001. Id 2 shares the record and gets +40%; 40002 is
    // another record but also a Weapon, so +20%; 60001 is a Head, so +10%. The first two cases
    // differ only in id, so an equal record alone does not make a piece the main one.
    const Case cases[] = {
        {"the main piece itself", main, "", {1, 1, 1, 1}},
        {"same record", Piece(2, 40001, 1, 0, 0), "+40%", {0, 1, 0, 1}},
        {"same slot", Piece(3, 40002, 1, 0, 0), "+20%", {1, 235 / 255.0f, 4 / 255.0f, 1}},
        {"other slot", Piece(4, 60001, 1, 0, 0), "+10%", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIItemBoxEquip& cell = Cell(c.piece);
        cell.SetUpRate(main);
        // The label stays active even for the main piece; only its text is empty.
        EXPECT_TRUE(cell.uprate->gameObject().activeSelf());
        EXPECT_EQ(cell.uprate->text(), c.text);
        if (*c.text) EXPECT_EQ(cell.uprate->color(), c.colour);
    }
}

// The first piece is never asked about; later worn or levelled pieces ask with their own text, and
// the question's confirm adds the piece.
TEST_F(UIItemBoxEquipTest, LaterWornOrLevelledPiecesAskFirst) {
    struct Case {
        const char* what;
        int level, pos, text;
    };
    // A text of 0 means that no question is expected. A piece both worn and levelled has a text of
    // its own, 17282, not one of the other two.
    const Case cases[] = {
        {"worn", 0, 2, 17280}, {"worn and levelled", 3, 2, 17282}, {"levelled", 3, 0, 17281}, {"plain", 0, 0, 0}};
    // Counted up for each piece, so the first case uses 11 and 12, the next 13 and 14, and no id
    // repeats between cases.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->chosen.clear();
        // Takes down the question of the case before, which the plain case would otherwise find on
        // top.
        ui->RemoveAllUI();
        Cell(Piece(++id, 40001, 1, c.level, c.pos)).OnClickEquipItem();
        EXPECT_EQ(page->GetChooseCount(), 1) << "the first piece goes in without a question";
        UIItemBoxEquip& second = Cell(Piece(++id, 40001, 1, c.level, c.pos));
        second.OnClickEquipItem();
        if (c.text == 0) {
            EXPECT_EQ(page->GetChooseCount(), 2);
            EXPECT_EQ(Question(), nullptr);
            continue;
        }
        EXPECT_EQ(page->GetChooseCount(), 1);
        QuestionScreen* question = Question();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->textId, c.text);
        ASSERT_TRUE(question->cell);
        // Plays the question's confirm: the kept object leads back to the tapped cell, which then
        // adds its piece without asking again.
        question->cell->GetComponent<UIItemBoxEquip>()->AddChooseEquip();
        EXPECT_EQ(page->GetChooseCount(), 2);
        EXPECT_TRUE(second.chooseimg->gameObject().activeSelf());
    }
}

// The steps build on each other: three of four pieces go in, the first comes out after its wait, a
// locked one is refused, and the second leaves in remove mode.
TEST_F(UIItemBoxEquipTest, ChoiceHoldsThreeAndTapsWaitHalfASecond) {
    std::vector<UIItemBoxEquip*> cells;
    for (int i = 1; i <= 4; ++i) cells.push_back(&Cell(Piece(i, 40001, 1, 0, 0)));
    // Different cells are tapped with no time between them and three still go in, so the wait
    // after an add belongs to the cell and not to the page.
    for (UIItemBoxEquip* cell : cells) cell->OnClickEquipItem();
    EXPECT_EQ(page->GetChooseCount(), 3) << "a fourth piece cannot be added";

    UIItemBoxEquip& first = *cells[0];
    first.OnClickEquipItem();
    EXPECT_EQ(page->GetChooseCount(), 3) << "taps wait half a second after an add";
    Run(0.55f);
    EXPECT_TRUE(first.isCanClick());
    first.OnClickEquipItem();
    EXPECT_EQ(page->GetChooseCount(), 2) << "tapping a chosen piece removes it";

    // Two of three places are taken here, so only the lock can keep this piece out.
    UIItemBoxEquip& locked = Cell(Piece(9, 40001, 1, 0, 0));
    locked.SetLock(true);
    locked.OnClickEquipItem();
    EXPECT_EQ(page->GetChooseCount(), 2) << "a locked piece ignores taps";
    // This piece was added before the Run above, so its own wait is over as well and the count
    // goes from 2 to 1.
    UIItemBoxEquip& removing = *cells[1];
    removing.SetBtnFunction(false);
    removing.OnClickEquipItem();
    EXPECT_EQ(page->GetChooseCount(), 1) << "remove mode takes the piece out at once";
}

TEST_F(UIItemBoxEquipTest, PulseGrowsAndShrinksUntilStopped) {
    UIItemBoxEquip& cell = Cell(Piece(1, 40001, 1, 0, 0));
    // The component sits on a child, yet it is the parent cell whose scale is measured.
    auto* pulse = engine::SceneObject::CreateChild("canchoose", cell.transform())->AddComponent<UIItemBoxCanChoose>();
    pulse->PlayAnimation();
    // Over a second the cell grows past 1.15 and falls back below 1.02 once per half second.
    int pulses = 0;
    // Remembers that the current pulse was counted. It is cleared only below 1.02, so several
    // frames above 1.15 still make one pulse.
    bool grown = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        const float x = cell.transform().localScale().x;
        // Must come before the next line sets the flag, or no pulse would ever be counted.
        if (!grown && x > 1.15f) ++pulses;
        if (x > 1.15f) grown = true;
        if (x < 1.02f) grown = false;
    }
    EXPECT_EQ(pulses, 2);
    pulse->StopAnimation();
    Run(0.2f);
    EXPECT_FALSE(pulse->IsPlaying());
    // Stopping brings the cell back to exactly its full size, wherever in the pulse it was.
    EXPECT_FLOAT_EQ(cell.transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace game::test
