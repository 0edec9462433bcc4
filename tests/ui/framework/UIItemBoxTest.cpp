#include <google/protobuf/text_format.h>

#include "ItemDataConfig.pb.h"
#include "data/record/ItemDataConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/IGetJumpScreen.h"
#include "ui/framework/UIItemDes.h"
#include "ui/framework/UIManager.h"

namespace game::test {
namespace {

// The sources list, remembering the item it was given.
class SourcesScreen : public UIBase, public IGetJumpScreen {
public:
    void SetInfo(const rec::Item& item) override { shown = item.itemplantformid(); }
    int shown = 0;
};

class UIItemBoxTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::ItemDataConfig table;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 10034 value { ID: 10034 itemType: Gold iconName: "gold" boardName: "board"
                                           nameId: 900 desId: 901 resdesId: 902 } }
            itemDatas { key: 40001 value { ID: 40001 itemType: Weapon iconName: "gun1" boardName: "board" } }
        )", &table));
        ItemDataConfig::SetTable(table);
    }
    void TearDown() override {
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
        box->SetNum("stale");
        box->SetItemInfor(c.item);
        ASSERT_TRUE(box->numtext);
        EXPECT_EQ(box->numtext->text(), c.count);
        ASSERT_NE(box->item(), nullptr);
        EXPECT_EQ(box->item()->itemplantformid(), c.item.itemplantformid());
    }
}

// A tap opens the details by the cell's state, filled with the cell's item; the variant with the
// go-to button hands the item on to the sources list.
TEST_F(UIItemBoxTest, TapOpensTheDetailsOfTheCellsItem) {
    UseTexts(LangText::en, {{900, "Gold"}, {901, "Spend it in the shop."}, {902, "Runs and chests."}});
    UIScreenEntry sources{UIType::UIGetJump, false, [](engine::Transform* parent) {
                              engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "sources");
                              root->AddComponent<SourcesScreen>();
                              return root;
                          }};
    UIManager& ui = Build(UIType::UIMain, {Entry(UIType::UIMain), {UIType::UIItemDes, false, UIItemDes::Template(false)},
                                           {UIType::UIItemDesHaveGoToBtn, false, UIItemDes::Template(true)}, sources});
    rec::Item gold;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(350);
    struct Case {
        int state;
        UIType opens;
    };
    for (const Case& c : {Case{0, UIType::UIItemDes}, Case{1, UIType::UIItemDesHaveGoToBtn}, Case{2, UIType::UIMain}}) {
        SCOPED_TRACE(c.state);
        ui.RemoveAllUI();
        engine::SceneObject* cell = ui.itembox(&ui.uipara->transform());
        cell->SetActive(true);
        auto* box = cell->GetComponent<UIItemBox>();
        box->SetItemInfor(gold);
        box->SetBtnState(c.state);
        box->itembtn->onClick().Invoke();
        EXPECT_EQ(ui.GetTopUIRes().uitype, c.opens);
        auto* des = ui.GetTopUIRes().Get<UIItemDes>(c.opens);
        if (c.opens == UIType::UIMain) continue;
        ASSERT_NE(des, nullptr);
        EXPECT_EQ(des->nametext->text(), "Gold");
        EXPECT_EQ(des->destext->text(), "Spend it in the shop.");
        EXPECT_EQ(des->sourcetext->text(), "Runs and chests.");
        ASSERT_NE(des->itembox(), nullptr);
        EXPECT_EQ(des->itembox()->numtext->text(), "") << "the popup's cell shows no count";
        if (c.state != 1) continue;
        des->OnClickGoToBtn();
        auto* list = ui.GetTopUIRes().Get<SourcesScreen>(UIType::UIGetJump);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->shown, 10034);
    }
}

}  // namespace
}  // namespace game::test
