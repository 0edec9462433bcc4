#include <google/protobuf/text_format.h>

#include "ItemDataConfig.pb.h"
#include "data/record/ItemDataConfig.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIManager.h"

namespace game::test {
namespace {

class UIItemBoxTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        rec::ItemDataConfig table;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 10034 value { ID: 10034 itemType: Gold iconName: "gold" boardName: "board" } }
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

}  // namespace
}  // namespace game::test
