/*
 * Checks how attribute values are stored, combined and shown. An actor's reading starts from its
 * base table, adds the pushed bundles and is then scaled by a rate partner if the type has one. A
 * hero's base table is rebuilt from its record and the installed sources, which also feed the
 * run-wide totals. The last tests cover the display side, where a value becomes text according to
 * its show type.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttData.h"
#include "combat/tables/AttTable.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/actors/TotalAttData.h"
#include "engine/log/Log.h"
#include "tests/combat/CombatFixture.h"
#include "tests/combat/Fakes.h"

namespace game::test {
namespace {

class AttributeTest : public CombatFixture {
protected:
    // Each call makes a separate entity, so one test can compare several actors. The text goes
    // into the record as it stands and may hold several entries in a row.
    ActorAttribute* Make(const std::string& atts) {
        return MakeEntity("a", {{GameComType::ActorAttribute, "actorAttributeData { " + atts + " }"}})->GetCom<ActorAttribute>();
    }
};

std::string Att(AttType t, float v) {
    // The space at the end lets callers join entries with a plain +.
    return "defaultAtts { key: " + std::to_string(static_cast<int>(t)) + " value: " + std::to_string(v) + " } ";
}

struct RateCase {
    AttType type;
    float value;
    AttType rate;
    float r;
    float expected;
};

// A positive rate multiplies by 1 + r and a negative one divides by 1 + |r|, so -0.5 turns 100
// into 100 / 1.5 = 66.67 and not 50. Reload speed works the other way round: +0.5 gives 2 / 1.5 =
// 1.33 and -0.5 gives 2 x 1.5 = 3.
TEST_F(AttributeTest, RatePartnersScaleTheirType) {
    const std::vector<RateCase> cases = {
        {AttType::Attack, 100, AttType::AttackAddRate, 0.5f, 150},
        {AttType::Attack, 100, AttType::AttackAddRate, -0.5f, 66.666664f},
        {AttType::Hp, 200, AttType::HpAddRate, 0.25f, 250},
        {AttType::ReloadSpeed, 2, AttType::ReloadSpeedAddRate, 0.5f, 1.3333334f},
        {AttType::ReloadSpeed, 2, AttType::ReloadSpeedAddRate, -0.5f, 3},
        {AttType::Crit, 0.2f, AttType::AttackAddRate, 1.0f, 0.2f},  // no partner: plain reading
    };
    for (const RateCase& c : cases) {
        ActorAttribute* a = Make(Att(c.type, c.value) + Att(c.rate, c.r));
        EXPECT_FLOAT_EQ(a->GetAttribute(c.type), c.expected) << AttTypes::Name(c.type) << " " << c.r;
    }
}

// A rate scales a value but does not create one: the type stays absent and reads 0, just like a
// type with no entry at all.
TEST_F(AttributeTest, AbsentTypeReadsZeroEvenWithItsPartnerPresent) {
    ActorAttribute* a = Make(Att(AttType::AttackAddRate, 0.5f));
    EXPECT_EQ(a->GetAttribute(AttType::Attack), 0);
    EXPECT_FALSE(a->HasBaseAttribute(AttType::Attack));
    EXPECT_EQ(a->GetAttribute(AttType::Dodge), 0);
}

TEST_F(AttributeTest, BundlesAddByIdentity) {
    ActorAttribute* a = Make(Att(AttType::Attack, 10));
    auto buff = std::make_shared<AttributeBuff>();
    buff->AddAtt(AttType::Attack, 5);
    a->AddBuffData(buff);
    // The same bundle pushed twice counts twice: 10 + 5 + 5 = 20.
    a->AddBuffData(buff);
    EXPECT_EQ(a->GetAttribute(AttType::Attack), 20);
    buff->AddAtt(AttType::Attack, 1);  // its owner changes it while pushed
    // The bundle is shared and not copied, so raising it to 6 shows through both pushes: 10 + 6 +
    // 6 = 22.
    EXPECT_EQ(a->GetAttribute(AttType::Attack), 22);
    // Removal goes by pointer and takes away one push, leaving 10 + 6 = 16.
    a->RemoveAddBuffData(buff.get());
    EXPECT_EQ(a->GetAttribute(AttType::Attack), 16);
    // A type only a bundle holds is present.
    auto crit = std::make_shared<AttributeBuff>();
    crit->AddAtt(AttType::Crit, 1);
    a->AddBuffData(crit);
    EXPECT_TRUE(a->HasBaseAttribute(AttType::Crit));
}

TEST_F(AttributeTest, AttackTableHoldsTheFourteenAttackTypes) {
    ActorAttribute* a = Make(Att(AttType::Attack, 10) + Att(AttType::WeaponDamage, 1.5f) + Att(AttType::DamageAddRate, 0.2f) +
                             Att(AttType::Hp, 100));
    std::shared_ptr<AttTable> t = a->GetAtackAttribute();
    // The actor has four types, yet the table has all fourteen: attack types it lacks are filled
    // in, and Hp is left out as it is not one of them.
    EXPECT_EQ(t->Size(), 14u);
    EXPECT_TRUE(t->Has(AttType::DamageAddDamage));
    EXPECT_FALSE(t->Has(AttType::Hp));
    // The Attack entry already contains weapon damage and damage rate: 10 x 1.5 x 1.2 = 18.
    // Whoever uses the table must not apply those two again.
    EXPECT_FLOAT_EQ(t->Get(AttType::Attack), 18);
}

TEST(AttTableTest, TypesStayInOrderWhateverOrderTheyComeIn) {
    using Entries = std::vector<AttTable::Entry>;
    const Entries sorted = {{AttType::Attack, 1}, {AttType::DamageAddDamage, 2}, {AttType::Hp, 3}};
    // The rotated orders force insertions at the front, in the middle and at the end. Iteration
    // must still run in type order, with one entry per type.
    for (const Entries& order : {sorted, Entries{sorted[2], sorted[0], sorted[1]}, Entries{sorted[1], sorted[2], sorted[0]}}) {
        AttTable set, added;
        for (const auto& [type, value] : order) {
            set.Set(type, value);
            added.Add(type, value);
        }
        set.Set(AttType::DamageAddDamage, 5);    // an existing type is overwritten in place
        added.Add(AttType::DamageAddDamage, 5);  // or summed
        EXPECT_EQ(Entries(set.begin(), set.end()), (Entries{sorted[0], {AttType::DamageAddDamage, 5}, sorted[2]}));
        EXPECT_EQ(Entries(added.begin(), added.end()), (Entries{sorted[0], {AttType::DamageAddDamage, 7}, sorted[2]}));
    }
}

// Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding away from zero
// would give 1 and 3.
TEST_F(AttributeTest, RoundIntTiesToEven) {
    ActorAttribute* a = Make(Att(AttType::Immune, 0.5f) + Att(AttType::Revive, 2.5f) + Att(AttType::ClipNumber, 3.5f));
    EXPECT_EQ(a->GetRoundIntAttribute(AttType::Immune), 0);
    EXPECT_EQ(a->GetRoundIntAttribute(AttType::Revive), 2);
    EXPECT_EQ(a->GetRoundIntAttribute(AttType::ClipNumber), 4);
}

TEST_F(AttributeTest, MonstersOfOneTemplateKeepTheirOwnTables) {
    // Both components are created from this one record, as monsters of a template are. A change to
    // one actor's base must reach neither the other actor nor the record.
    const rec::ComData* shared = Record("actorAttributeData { " + Att(AttType::Hp, 100) + " }");
    std::vector<ActorAttribute*> monsters;
    for (int i = 0; i < 2; ++i) {
        GameEntity* e = GameEntity::CreatEmptyGameEntity("m");
        monsters.push_back(dynamic_cast<ActorAttribute*>(GameEntity::CreatGameCom(*e, GameComType::ActorAttribute, shared)));
    }
    monsters[1]->ChangeBaseAtt(AttType::Hp, 500);
    EXPECT_EQ(monsters[0]->GetAttribute(AttType::Hp), 100);
    EXPECT_EQ(monsters[1]->GetAttribute(AttType::Hp), 500);
    EXPECT_EQ(shared->actorattributedata().defaultatts().at(301), 100);
}

TEST_F(AttributeTest, UnknownTypesAreReportedOnceAndKept) {
    // Capture starts before the first actor is made, because the report comes while the record is
    // being read. The second actor with the same number adds no further line.
    engine::LogCapture log;
    ActorAttribute* a = Make("defaultAtts { key: 4242 value: 3 } " + Att(AttType::Attack, 1));
    Make("defaultAtts { key: 4242 value: 3 }");
    EXPECT_EQ(log.Count("attribute type 4242 is not a known AttType"), 1);
    EXPECT_EQ(a->GetAttribute(static_cast<AttType>(4242)), 3);
    EXPECT_EQ(a->GetAttribute(AttType::Attack), 1);
}

// Fixed contributions with small, distinct values, so that a sum shows which sources went into it.
// RunAttBuffs answers even when run is false; leaving the buffs out is up to the code that asks.
class Sources : public HeroAttributeSource {
public:
    bool HasRun() const override { return run; }
    AttTable EquipAtts() const override { return {{AttType::Attack, 5}}; }
    AttTable TalentAtts() const override { return {{AttType::Hp, 50}}; }
    AttTable WeaponAtts(const GameEntity&) const override { return {{AttType::WeaponDamage, 2}}; }
    AttTable TalentTotalAtts() const override { return {{AttType::Revive, 1}}; }
    AttTable EquipTotalAtts() const override { return {{AttType::LootLuckRate, 0.1f}}; }
    std::vector<std::pair<AttType, float>> RunAttBuffs() const override {
        return {{AttType::Attack, 1}, {AttType::GameGoldRate, 0.25f}};
    }
    bool run = false;
};

TEST_F(AttributeTest, HeroRebuildSumsItsSourcesAndRunBuffsOnlyInARun) {
    auto src = std::make_shared<Sources>();
    HeroAttributeSource::Install(src);
    GameEntity* e = MakeEntity("hero", {{GameComType::ActorAttribute, "actorAttributeData { " + Att(AttType::Attack, 10) + Att(AttType::Hp, 100) + " }"}});
    FakePassive* passive = AddFake<FakePassive>(*e);
    ActorAttribute* a = e->GetCom<ActorAttribute>();
    auto buff = std::make_shared<AttributeBuff>();
    buff->AddAtt(AttType::Attack, 100);
    a->AddBuffData(buff);
    a->ChangeBaseAtt(AttType::Attack, 999);  // replaced by the rebuild
    // The base starts again from the record: Attack 10 + 5 from equipment = 15, Hp 100 + 50 from
    // talents = 150. The 999 set before is lost, while the bundle of 100 lies outside the base
    // table and still counts on top.
    a->ResetHeroAttribute();
    EXPECT_EQ(a->BaseTable().Get(AttType::Attack), 15);
    EXPECT_EQ(a->BaseTable().Get(AttType::Hp), 150);
    EXPECT_EQ(a->BaseTable().Get(AttType::WeaponDamage), 2);
    EXPECT_EQ(a->GetBaseAttribute(AttType::Attack), 115);  // the pushed bundle stays
    EXPECT_EQ(passive->resets, 1);
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::LootLuckRate), 0.1f);
    EXPECT_EQ(TotalAttData::GetIns().GetAttribute(AttType::GameGoldRate), 0);
    // The installed source is the same object, so the flag takes effect at the next rebuild.
    src->run = true;
    a->ResetHeroAttribute();
    // 10 + 5 + 1 = 16 shows that the second rebuild does not build on the first, which would give
    // 21.
    EXPECT_EQ(a->BaseTable().Get(AttType::Attack), 16);
    EXPECT_FLOAT_EQ(a->BaseTable().Get(AttType::GameGoldRate), 0.25f);
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::GameGoldRate), 0.25f);
    EXPECT_EQ(TotalAttData::GetIns().GetAttribute(AttType::Attack), 0);  // types up to 3000 stay out
    // Still 1 after two rebuilds, so the totals are replaced and not added up.
    EXPECT_EQ(TotalAttData::GetIns().GetAttribute(AttType::Revive), 1);
}

struct FormatCase {
    float value;
    // An int and not the enum, so that a number outside the known show types can be tested too.
    int show;
    std::string text;
};

// Digits beyond the shown ones are cut towards zero, so 1.057 shows as 1.05 and -12.9 as -12. The
// rounding before it repairs float error: the float nearest 0.29 lies just below it, and cutting
// its exact hundredfold would show 28%. PercentageInt2 adds the sign without multiplying by 100.
// An unknown show type and NaN give empty text.
TEST_F(AttributeTest, DisplayValuesRoundThenTruncate) {
    const std::vector<FormatCase> cases = {
        {12.9f, rec::AttData::IntValue, "12"},
        {-12.9f, rec::AttData::IntValue, "-12"},
        {2.5f, rec::AttData::FloatValue2, "2.5"},
        {3, rec::AttData::FloatValue2, "3"},
        {0.53f, rec::AttData::FloatValue2, "0.53"},
        {1.057f, rec::AttData::FloatValue2, "1.05"},
        {0.29f, rec::AttData::PercentageInt0, "29%"},
        {0.1234f, rec::AttData::PercentageInt0, "12%"},
        {0.1234f, rec::AttData::PercentageInt2, "0.12%"},
        {-0.5f, rec::AttData::FloatValue2, "-0.5"},
        {1, 7, ""},
        {NAN, rec::AttData::IntValue, ""},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(AttData::FormatValue(c.value, c.show), c.text) << c.value << " " << c.show;
    AttData d;
    d.attValueShowType = rec::AttData::PercentageInt0;
    d.Value = 0.25f;
    EXPECT_EQ(d.BaseValueStr(), "25%");
    // A bonus other than zero is appended in colour, in the same format as the value; without one
    // there are no brackets.
    d.PlusAddValue = 0.05f;
    EXPECT_EQ(d.BaseValueStr(), "25%(<color=#00FF00FF>+5%</color>)");
}

TEST_F(AttributeTest, DisplayRecordsAreCopiesAndAbsentTypesEmpty) {
    auto config = std::make_shared<rec::AttDataConfig>(ParseText<rec::AttDataConfig>(
        "attDatas { attType: 1 attValueShowType: FloatValue2 nameID: 7 iconName: \"atk\" } attDatas { attType: 1 nameID: 8 }"));
    AttDataConfig::SetForTest(config);
    AttData d = AttDataConfig::GetAttDataByType(AttType::Attack);
    // Two records carry type 1, and the first one wins.
    EXPECT_EQ(d.nameID, 7);
    EXPECT_EQ(d.iconName, "atk");
    EXPECT_EQ(d.Value, 0);
    d.Value = 3;
    // The lookup returns a copy, so writing to d leaves the table's record at 0.
    EXPECT_EQ(AttDataConfig::GetAttDataByType(AttType::Attack).Value, 0);
    AttData none = AttDataConfig::GetAttDataByType(AttType::Hp);
    EXPECT_EQ(none.attType, AttType::ActorAttStart);
    EXPECT_TRUE(none.iconName.empty());
    // The table is global and this fixture has no TearDown of its own to clear it. The checks
    // above are EXPECTs, so a failed one still lets the test get here.
    AttDataConfig::SetForTest(nullptr);
}

}  // namespace
}  // namespace game::test
