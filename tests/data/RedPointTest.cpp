// Red points: the manager's registrations and refreshes, the checkers' gates, cells and page
// answers, and the dot component.
#include <gtest/gtest.h>

#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "data/inventory/RedPointManager.h"
#include "data/talents/TalentDataConfig.h"
#include "engine/app/FrameDriver.h"
#include "engine/object/World.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

// Slot 0's runes 111 and 112, slot 1's rune 121; every talent rises to 5.
const char* kTalents = R"(
configName: "[[1], [1], [1], [1], [1], [1], [1], [1], [1]]"
initGoldCost: 100
talentDatas { talentId: 1 maxLevel: 5 runeDatas { indexId: 111 } runeDatas { indexId: 112 } }
talentDatas { talentId: 2 maxLevel: 5 runeDatas { indexId: 121 } }
talentDatas { maxLevel: 5 } talentDatas { maxLevel: 5 } talentDatas { maxLevel: 5 }
talentDatas { maxLevel: 5 } talentDatas { maxLevel: 5 } talentDatas { maxLevel: 5 } talentDatas { maxLevel: 5 }
)";

// A screen cell showing one record of a kind.
class TestCell : public engine::Component, public RedPointCell {
public:
    const rec::TalentData* talent = nullptr;
    const rec::RuneData* rune = nullptr;
    const rec::Item* piece = nullptr;
    const rec::TalentData* RedPointTalent() const override { return talent; }
    const rec::RuneData* RedPointRune() const override { return rune; }
    const rec::Item* RedPointEquip() const override { return piece; }
};

using T = RedPointType;

class RedPointTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        TalentDataConfig::SetConfig(ParseText<rec::TalentDataConfig>(kTalents));
        SignIn();
        TalentDataConfig::GetIns();
        page = engine::SceneObject::Create("page");
    }
    void TearDown() override {
        TalentDataConfig::Reset();
        DataFixture::TearDown();
    }
    static RedPointManager& Manager() { return RedPointManager::GetIns(); }
    // A dot with its shown child, registered for the types with the page.
    RedPointItem* Dot(std::vector<RedPointType> types) {
        engine::SceneObject* obj = engine::SceneObject::Create("redpoint");
        auto* dot = obj->AddComponent<RedPointItem>();
        dot->redPoint = engine::SceneObject::CreateChild("dot", obj->transform());
        dot->SetInfo(std::move(types), page);
        return dot;
    }
    static bool Shown(const RedPointItem* dot) { return dot->redPoint->activeSelf(); }
    static void Step(TutorialStep s) { PrefileData::GetIns()->SetTutorialStepState(s, 1, false); }
    static void RuneState(int indexId, int state) {
        for (auto& e : *Rec().mutable_runeredpointstates())
            if (e.key() == indexId) e.set_value(state);
    }
    // An owned piece (pos above 0: worn).
    static rec::Item* Piece(int itemid, int quality, int pos) {
        rec::Item* p = Rec().add_equiplist();
        p->set_itemplantformid(itemid);
        p->set_id(Rec().equiplist_size());
        p->mutable_equip()->set_quality(quality);
        p->mutable_equip()->set_equippos(pos);
        return p;
    }

    engine::SceneObject* page = nullptr;
};

TEST_F(RedPointTest, ADotShowsWhenAnyOfItsOwnTypesHoldsWhicheverTypeIsRefreshed) {
    Step(TutorialStep::UnLockEquip);
    Piece(60001, 0, 1);  // worn, cannot be levelled (no gold)
    for (int i = 0; i < 3; ++i) Piece(60002, 0, 0);
    RedPointItem* dot = Dot({T::EquipPlus, T::EquipUpQuality});
    EXPECT_FALSE(Shown(dot));
    EXPECT_FALSE(Manager().Check(T::EquipPlus, page));
    Manager().RefreshRedPointState(T::EquipPlus);
    EXPECT_TRUE(Shown(dot));

    // Types without a checker count as false and leave the dot's other types to decide.
    RedPointItem* mail = Dot({T::Email, T::TalentButton, T::EquipUpQuality});
    Manager().RefreshRedPointState(T::Email);
    EXPECT_TRUE(Shown(mail));
    Rec().mutable_equiplist()->RemoveLast();
    Manager().RefreshRedPointState(T::TalentButton);
    EXPECT_FALSE(Shown(mail));
    EXPECT_TRUE(Shown(dot));  // not registered under TalentButton: untouched
}

TEST_F(RedPointTest, UnregisteredAndDestroyedDotsAreLeftAlone) {
    RedPointItem* gone = Dot({T::RuneItem, T::TalenItem, T::TalenItem});
    EXPECT_EQ(Manager().ListenerCount(T::TalenItem), 2u);
    gone->RemoveListener();
    EXPECT_EQ(Manager().ListenerCount(T::TalenItem), 0u);
    EXPECT_EQ(Manager().ListenerCount(T::RuneItem), 0u);
    EXPECT_FALSE(gone->GetPage());

    RuneState(111, 1);
    for (T t : {T::RuneItem, T::TalenItem}) Manager().RefreshRedPointState(t);
    EXPECT_FALSE(Shown(gone));

    // A destroyed dot unregisters itself; a refresh during the same frame skips it.
    RedPointItem* shown = Dot({T::TalenItem});
    RedPointItem* dying = Dot({T::TalenItem});
    engine::Destroy(&dying->gameObject());
    Manager().RefreshRedPointState(T::TalenItem);
    EXPECT_TRUE(Shown(shown));
    EXPECT_EQ(Manager().ListenerCount(T::TalenItem), 1u);

    // Reset with a page: unregistered and hidden; without one: nothing happens.
    shown->ResetRedPointListener();
    EXPECT_FALSE(Shown(shown));
    EXPECT_EQ(Manager().ListenerCount(T::TalenItem), 0u);
}

TEST_F(RedPointTest, GatesCloseTheirTypesWhateverTheRecordHolds) {
    Rec().set_level(5);
    Rec().set_gold(1000);
    Piece(60002, 0, 0);
    for (int i = 0; i < 3; ++i) Piece(60001, 0, 0);
    Rec().add_normalleveldatas(10);
    const RedPointType gated[] = {T::TalentLevlUp, T::EquipEquip, T::EquipPlus, T::EquipUpQuality};
    for (RedPointType t : gated) EXPECT_FALSE(Manager().Check(t, nullptr)) << int(t);
    Step(TutorialStep::UnLockTalent);
    Step(TutorialStep::UnLockEquip);
    for (RedPointType t : gated)
        EXPECT_EQ(Manager().Check(t, nullptr), t != T::EquipPlus) << int(t);  // nothing worn
    // Tasks need the first chapter cleared and their lesson.
    Rec().set_normalleveldatas(0, 9);
    Step(TutorialStep::UnLockTask);
    EXPECT_FALSE(Manager().Check(T::DispatchTask, nullptr));
    EXPECT_FALSE(Manager().Check(T::AchievementTask, nullptr));
}

TEST_F(RedPointTest, CellsAnswerForTheirOwnRecordAndOtherContextsForThePage) {
    const TalentDataConfig& talents = TalentDataConfig::GetIns();
    RuneState(121, 1);
    engine::SceneObject* cellObj = engine::SceneObject::Create("cell");
    auto* cell = cellObj->AddComponent<TestCell>();
    cell->talent = talents.GetTalent(0);
    EXPECT_FALSE(Manager().Check(T::TalenItem, cellObj));  // its talent's runes are not new
    EXPECT_TRUE(Manager().Check(T::TalenItem, page));     // no cell: some rune is new
    EXPECT_TRUE(Manager().Check(T::TalenItem, nullptr));
    cell->talent = talents.GetTalent(1);
    EXPECT_TRUE(Manager().Check(T::TalenItem, cellObj));

    cell->rune = &talents.GetTalent(1)->runedatas(0);
    EXPECT_TRUE(Manager().Check(T::RuneItem, cellObj));
    RuneState(121, 2);
    EXPECT_FALSE(Manager().Check(T::RuneItem, cellObj));
    RuneState(111, 1);
    EXPECT_FALSE(Manager().Check(T::RuneItem, page));  // a rune needs its cell

    Step(TutorialStep::UnLockEquip);
    rec::Item* worn = Piece(60002, 2, 1);
    rec::Item* better = Piece(60002, 3, 0);
    Piece(60002, 1, 0);
    cell->piece = worn;
    EXPECT_FALSE(Manager().Check(T::EquipEquip, cellObj));
    cell->piece = better;
    EXPECT_TRUE(Manager().Check(T::EquipEquip, cellObj));

    // A refresh with a context judges every dot by it instead of the dot's page.
    RedPointItem* dot = Dot({T::EquipEquip});
    cell->piece = worn;
    Manager().RefreshRedPointState(T::EquipEquip, cellObj);
    EXPECT_FALSE(Shown(dot));
    Manager().RefreshRedPointState(T::EquipEquip);
    EXPECT_TRUE(Shown(dot));
}

TEST_F(RedPointTest, SetShowStateRedrawsOnlyOnAChangeOrWhenForced) {
    RedPointItem* dot = Dot({T::RuneItem});
    dot->SetShowState(true, false);
    EXPECT_TRUE(Shown(dot));
    dot->redPoint->SetActive(false);  // the template hid it behind the state's back
    dot->SetShowState(true, false);
    EXPECT_FALSE(Shown(dot));
    dot->SetShowState(true, true);
    EXPECT_TRUE(Shown(dot));
    EXPECT_TRUE(dot->ShowState());
}

TEST_F(RedPointTest, TheDotBobsUpAndBackForEver) {
    RedPointItem* dot = Dot({T::RuneItem});
    float top = 0;
    for (int i = 0; i < 66; ++i) {  // 2.2 s: up, down, and three quarters of the way up again
        engine::FrameDriver::Get().Frame(1.0f / 30);
        top = std::max(top, dot->transform().localPosition().y);
    }
    EXPECT_NEAR(top, RedPointItem::kBobHeight, 0.05f);
    EXPECT_NEAR(dot->transform().localPosition().y, 4.375f, 0.05f);  // eased in and out
}

}  // namespace
}  // namespace game::test
