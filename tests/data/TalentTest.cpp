// Talents and runes: the attribute tables they feed, their texts and rules, the record fitting,
// and the level-up and rune-choice transactions.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "combat/tables/AttType.h"
#include "data/talents/TalentChangeEvent.h"
#include "data/talents/TalentChooseRuneAction.h"
#include "data/talents/TalentDataConfig.h"
#include "data/talents/TalentLevelUpAction.h"
#include "data/record/TutorialRunning.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// Slot 0 raises Attack with a Crit rune at 3 and a locked rune at 5; slot 1 raises a run-gold
// total with an Attack rune at 1; slot 2 raises Hp; slots 3..8 have no runes. Every talent rises
// to 5.
const char* kTalentTable = R"(
configName: "[[0.1, 0.2, 0.25], [40, 50], [1, 2, 3, 4, 5], [1], [1], [1], [1], [1], [1]]"
initGoldCost: 100
addGoldCost: 50
talentDatas { talentId: 11 nameId: 1 desId: 2 attType: 1 maxLevel: 5
  runeDatas { indexId: 111 nameId: 3 desId: 4 attType: 3 attValue: 0.05 unlockLevel: 3 }
  runeDatas { indexId: 112 nameId: 5 attType: 3003 attValue: 0.5 unlockLevel: 5 } }
talentDatas { talentId: 12 nameId: 6 desId: 7 attType: 3008 maxLevel: 5
  runeDatas { indexId: 121 attType: 1 attValue: 7 unlockLevel: 1 } }
talentDatas { talentId: 13 attType: 301 maxLevel: 5 }
talentDatas { talentId: 14 attType: 301 maxLevel: 5 }
talentDatas { talentId: 15 attType: 301 maxLevel: 5 }
talentDatas { talentId: 16 attType: 301 maxLevel: 5 }
talentDatas { talentId: 17 attType: 301 maxLevel: 5 }
talentDatas { talentId: 18 attType: 301 maxLevel: 5 }
talentDatas { talentId: 19 attType: 301 maxLevel: 5 }
)";

// Pairs of text id and text. The ids match nameId and desId in the talent table, and %s takes the
// formatted value. Rune 112 has a name (5) but no description.
const char* kTexts = R"([[1, "Power"], [2, "Attack +%s"], [3, "Keen Eye"], [4, "Crit +%s"], [5, "Overload"],
  [6, "Fortune"], [7, "Gold +%s"]])";

// The talent table, the texts, the tutorial hook and the record are static, so SetUp installs them
// and TearDown takes back what the base fixture does not know about.
class TalentTest : public TransactionFixture {
protected:
    // The language file must exist before the text folder and language are selected, and the
    // talent table must be set before the first Talents() call, which fits the signed-in record to
    // it.
    void SetUp() override {
        TransactionFixture::SetUp();
        std::filesystem::create_directories(m_dir + "/res/language");
        std::ofstream(m_dir + "/res/language/en") << kTexts;
        TextData::SetResourceFolder(m_dir + "/res");
        TextData::GetIns().SetLang(LangText::en);
        TalentDataConfig::SetConfig(ParseText<rec::TalentDataConfig>(kTalentTable));
        SignIn();
        Talents();  // fits the record
        GameEventSystem& bus = GameMain::GetIns().GetGameEventSystem();
        engine::SceneObject* owner = engine::SceneObject::Create("talent listener");
        // The listener's owner is kept across scene loads, so TalentChange goes on being recorded
        // if an action's test changes the scene.
        engine::DontDestroyOnLoad(*owner);
        bus.AddListener(GameEvent::TalentChange, owner, [this](EventData&) { events.push_back("Talent"); }, 0);
    }
    void TearDown() override {
        // The hook installed by the tutorial test captures this fixture, so it has to go before
        // the fixture is destroyed.
        TutorialRunning::Install(nullptr);
        TalentDataConfig::Reset();
        TextData::SetResourceFolder("builtin");
        TransactionFixture::TearDown();
    }
    static TalentDataConfig& Talents() { return TalentDataConfig::GetIns(); }
    // Slots left out become 0, so SetLevels({}) clears every talent and rune. The record must
    // already hold nine entries, because set by index does not add any. Levels are not checked
    // against the maximum, which lets tests write impossible ones such as 9.
    static void SetLevels(std::vector<int> levels, std::vector<int> runes = {}) {
        levels.resize(9);
        runes.resize(9);
        for (int i = 0; i < 9; ++i) {
            Rec().set_talentlevels(i, levels[static_cast<size_t>(i)]);
            Rec().set_talentrunes(i, runes[static_cast<size_t>(i)]);
        }
    }
    static std::vector<int> Levels() { return {Rec().talentlevels().begin(), Rec().talentlevels().end()}; }
    // levelUpsBought drives both limits: the next level-up costs 100 + 50 x bought, and level -
    // bought is how many are left. It is independent of the levels written by SetLevels.
    static void Player(int level, int gold, int levelUpsBought) {
        Rec().set_level(level);
        Rec().set_gold(gold);
        Rec().set_talentlevelupcount(levelUpsBought);
    }
    static int RuneState(int indexId) {
        for (const auto& e : Rec().runeredpointstates())
            if (e.key() == indexId) return e.value();
        // Tells a rune without an entry from one whose state is 0.
        return -1;
    }
    std::shared_ptr<TalentLevelUpAction> LevelUp() {
        return Run(std::make_shared<TalentLevelUpAction>(Caller(), nullptr));
    }
    // index counts from 1, as in the record, where 0 means that no rune is chosen.
    std::shared_ptr<TalentChooseRuneAction> Choose(const rec::TalentData* talent, int index) {
        return Run(std::make_shared<TalentChooseRuneAction>(talent, index, Caller(), nullptr));
    }

    // Read through the installed hook at each call, so a test can switch it between actions.
    bool tutorialOn = false;
};

TEST_F(TalentTest, LearnedTalentsAndTheirRunesFeedTheHeroAndTheAccountTotals) {
    // Slot 0 at 3 with its Crit rune, slot 1 at 2 with its Attack rune, slot 3 beyond its value
    // array, slot 4 with a rune index that names no rune.
    SetLevels({3, 2, 0, 9, 1}, {1, 1, 0, 0, 4});
    // Slot 0 at level 3 reads the third value, 0.25, and slot 1's rune adds 7, so Attack sums over
    // different slots. Slot 1's own value, 50 at level 2, belongs to the account totals and must
    // not appear here.
    AttTable hero = Talents().GetTalentsAtts();
    EXPECT_FLOAT_EQ(hero.Get(AttType::Attack), 0.25f + 7.0f);
    EXPECT_FLOAT_EQ(hero.Get(AttType::Crit), 0.05f);
    EXPECT_FLOAT_EQ(hero.Get(AttType::Hp), 1.0f);  // slot 4 at level 1; slot 3 reads 0
    EXPECT_FALSE(hero.Has(AttType::GameGoldRate));
    // The split follows the attribute type, not the slot: of the types used here those in the
    // 3000s go to the totals and the others to the hero. Comparing the whole table also proves
    // that nothing else slipped in.
    AttTable total = Talents().GetTotalAtts();
    EXPECT_EQ(total, (AttTable{{AttType::GameGoldRate, 50.0f}}));
    SetLevels({0, 1}, {1, 0});  // an unlearned talent's rune gives nothing
    EXPECT_FALSE(Talents().GetTalentsAtts().Has(AttType::Crit));

    // The hero's attribute source and the account totals take them; the locked 3003 rune counts
    // once chosen.
    SetLevels({5, 2}, {2});
    EXPECT_FLOAT_EQ(HeroAttributeSource::Get().TalentAtts().Get(AttType::Attack), 0.0f);  // beyond its array
    // The totals are a stored sum. SetLevels writes straight to the record, so they must be
    // reloaded before they show the new levels.
    TotalAttData::GetIns().ReloadTotalAtt();
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::EquipAttRate), 0.5f);
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::GameGoldRate), 50.0f);
    SetLevels({});
    // Unlike TotalAttData, this source follows the record without a reload.
    EXPECT_TRUE(HeroAttributeSource::Get().TalentTotalAtts().Empty());
}

TEST_F(TalentTest, DescriptionsShowFractionsAsPercentsAndWholeValuesAsTheyAre) {
    SetLevels({3, 1}, {1, 0});
    EXPECT_EQ(Talents().TalentDesStr(0), "Attack +25%");
    EXPECT_EQ(Talents().TalentDesStr(1), "Gold +40");
    EXPECT_EQ(Talents().TalentNameStr(1), "Fortune");
    // Slot order, with each learned talent followed by its chosen rune. Unlearned talents are left
    // out, and so is slot 1's rune, which is open but not chosen.
    EXPECT_EQ(Talents().GetTalentDesList(), (std::vector<std::string>{"Attack +25%", "Crit +5%", "Gold +40"}));
    // In float arithmetic 0.15f x 100 comes out slightly above 15, and that remainder must not
    // reach the screen. A real fraction such as 2.5 is kept.
    EXPECT_EQ(TalentDataConfig::FloatText(0.15f * 100.0f), "15");
    EXPECT_EQ(TalentDataConfig::FloatText(0.29f * 100.0f), "29");
    EXPECT_EQ(TalentDataConfig::FloatText(2.5f), "2.5");
}

TEST_F(TalentTest, ALevelUpNeedsLevelUpsLeftTheGoldAndATalentThatCanRise) {
    struct Case {
        int level, gold, bought;
        bool tutorial, allAtMax, expected;
    };
    // Each refused row fails just one condition. In the first, 5 of 5 level-ups are used while
    // gold is plentiful and every talent is at 0.
    const Case cases[] = {
        {5, 100000, 5, false, false, false},  // level-ups capped by the player level
        {10, 249, 3, false, false, false},    // 100 + 3 x 50 = 250
        {10, 250, 3, false, false, true},
        {10, 0, 3, true, false, true},        // the tutorial's level-up is free
        {10, 100000, 3, false, true, false},  // nothing can rise
    };
    for (const Case& c : cases) {
        Player(c.level, c.gold, c.bought);
        SetLevels(c.allAtMax ? std::vector<int>(9, 5) : std::vector<int>{});
        EXPECT_EQ(Talents().IsCanLevelUp(c.tutorial), c.expected) << c.level << " " << c.gold << " " << c.bought;
    }
}

TEST_F(TalentTest, TalentsRiseEvenlyAndAMaxedTalentNeverPinsTheOthers) {
    SetLevels({2, 2, 3, 1, 1, 1, 1, 1, 1});
    // The lowest level is 1, so talents at 1 and 2 may rise while the one at 3 has to wait until
    // the others catch up.
    EXPECT_EQ(Talents().LevelUpCandidates(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
    // Slot 1 sits at a smaller maximum (2): the others at 3 and 4 still rise.
    rec::TalentDataConfig t = ParseText<rec::TalentDataConfig>(kTalentTable);
    t.mutable_talentdatas(1)->set_maxlevel(2);
    TalentDataConfig::SetConfig(t);
    SetLevels({3, 2, 4, 3, 3, 3, 3, 3, 3});
    // The lowest level that can still rise is 3, so 4 remains a candidate. If the maxed slot 1
    // counted with its 2, slot 2 would be two levels ahead and drop out, as the talent at 3 did
    // above.
    EXPECT_EQ(Talents().LevelUpCandidates(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TalentTest, RuneChoicesOpenAtTheirUnlockLevel) {
    // Slot 0 reaches its rune at 3; slot 1's rune opens at 1.
    SetLevels({2});
    // The result is the slot of a talent with an open rune and none chosen, not a rune number; -1
    // means there is no such slot.
    EXPECT_EQ(Talents().CanChooseRuneIndex(), -1);
    SetLevels({3});
    EXPECT_EQ(Talents().CanChooseRuneIndex(), 0);
    SetLevels({0, 1});
    EXPECT_EQ(Talents().CanChooseRuneIndex(), 1);
    EXPECT_FALSE(Talents().HaveChoosedRune());
    SetLevels({0, 1}, {0, 1});
    // One chosen rune in any slot is enough.
    EXPECT_TRUE(Talents().HaveChoosedRune());
}

TEST_F(TalentTest, TheRecordIsFittedToTheTableAndABadValueTableIsRefused) {
    // The file already holds nine entries, so SetUp's first Talents() call saved the fitted record
    // as well.
    EXPECT_EQ(OnDisk().talentlevels_size(), 9);
    EXPECT_EQ(OnDisk().talentrunes_size(), 9);
    EXPECT_EQ(RuneState(111), 0);
    EXPECT_EQ(RuneState(121), 0);
    // Entry 0 belongs to rune 111. Fitting again must neither reset its state nor add a second
    // entry: the table has three runes, so the list stays at three.
    Rec().mutable_runeredpointstates(0)->set_value(2);
    Talents();
    EXPECT_EQ(RuneState(111), 2);  // a known state is kept
    EXPECT_EQ(Rec().runeredpointstates_size(), 3);

    // Four ways to break the value table: too few arrays, fewer talents than arrays, text that is
    // not JSON, and an array holding a string. The Chinese lines are matched as logged, numbers
    // included, so a change of wording in the code must be made here too.
    const struct {
        const char* json;
        int talents;
        const char* line;
    } bad[] = {
        {"[[1], [2]]", 9, "天赋配置表长度错误！2"},
        {"[[1],[1],[1],[1],[1],[1],[1],[1],[1]]", 8, "天赋配置表和天赋数量不匹配：配置表长度9  天赋数量8"},
        {"not json", 9, "not an array of number arrays"},
        {"[[1],[1],[1],[1],[1],[1],[1],[1],[\"x\"]]", 9, "not an array of number arrays"},
    };
    // Learned levels, a chosen rune and enough gold, so the empty results below can only come from
    // the refused table.
    SetLevels({3, 2}, {1});
    Player(10, 1000, 0);
    for (const auto& b : bad) {
        rec::TalentDataConfig t = ParseText<rec::TalentDataConfig>(kTalentTable);
        // configname carries the value arrays as JSON text, one array per talent slot and one
        // number per level.
        t.set_configname(b.json);
        while (t.talentdatas_size() > b.talents) t.mutable_talentdatas()->RemoveLast();
        engine::LogCapture log;
        TalentDataConfig::SetConfig(t);
        EXPECT_TRUE(log.Contains(b.line)) << b.json;
        EXPECT_FALSE(Talents().IsValid());
        // The record still says 3; a broken table makes it read as 0.
        EXPECT_EQ(Talents().Level(0), 0);
        EXPECT_TRUE(Talents().GetTalentsAtts().Empty());
        EXPECT_FALSE(Talents().IsCanLevelUp(false));  // nothing is drawn from a broken table
    }
}

TEST_F(TalentTest, ALevelUpPaysRaisesOneCandidateSavesAndReports) {
    Player(10, 1000, 3);
    SetLevels({2, 2, 3, 1, 1, 1, 1, 1, 1});
    auto a = LevelUp();
    Frame();
    ASSERT_TRUE(a->reslt);
    EXPECT_TRUE(a->isSuccess);
    // ASSERT, because the index is used below to address a vector, and -1 would reach outside it.
    ASSERT_GE(a->randomindex, 0);
    EXPECT_NE(a->randomindex, 2);  // the talent at 3 is not a candidate
    // Compares addresses: the action hands out the table's own entry, which is valid only while
    // that table stays set.
    EXPECT_EQ(a->randomtalentdata, Talents().GetTalent(a->randomindex));
    rec::PrefileData disk = OnDisk();
    // Three level-ups were bought before, so this one costs 100 + 3 x 50 = 250, and 1000 - 250 =
    // 750.
    EXPECT_EQ(disk.gold(), 750);
    EXPECT_EQ(disk.talentlevelupcount(), 4);
    EXPECT_EQ(disk.talentdaynum(), 1);
    std::vector<int> expected = {2, 2, 3, 1, 1, 1, 1, 1, 1};
    // The draw is random, so the expected levels are built from the slot it reports. Comparing all
    // nine then shows that exactly one talent rose, by one level.
    ++expected[static_cast<size_t>(a->randomindex)];
    EXPECT_EQ(std::vector<int>(disk.talentlevels().begin(), disk.talentlevels().end()), expected);
    // A level-up announces the gold change but no TalentChange; that event comes with a rune
    // choice.
    EXPECT_EQ(events, (std::vector<std::string>{"Currency:1"}));
    EXPECT_TRUE(Reported("CostGold|talentLevleup|250"));
    EXPECT_TRUE(Reported("UpgradeTalent|" + Talents().TalentNameStr(a->randomindex) + "|" +
                         std::to_string(expected[static_cast<size_t>(a->randomindex)])));

    // The draw is uniform over the candidates: the only one left is always drawn.
    SetLevels({5, 5, 5, 5, 5, 5, 5, 4, 5});
    // Still affordable: 750 gold are left and the fifth level-up costs 300.
    EXPECT_EQ(LevelUp()->randomindex, 7);
}

TEST_F(TalentTest, RefusedLevelUpsChangeNothing) {
    struct Case {
        const char* what;
        int level, gold, bought;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"too little gold", 10, 249, 3, {}},
        {"level-ups used up", 4, 100000, 4, {}},
        {"every talent at its maximum", 10, 100000, 0, std::vector<int>(9, 5)},
    };
    for (const Case& c : cases) {
        Player(c.level, c.gold, c.bought);
        SetLevels(c.levels);
        // Writes the prepared state out first, so the bytes read next are a true baseline.
        // Comparing the whole file catches any saved change, not only gold and levels.
        PrefileData::GetIns()->SavePrefile();
        const std::string before = ReadBytes(PrefileData::prefilepath);
        reports.lines.clear();
        auto a = LevelUp();
        EXPECT_FALSE(a->reslt) << c.what;
        EXPECT_FALSE(a->isSuccess) << c.what;
        // -1 tells a screen that no talent was drawn.
        EXPECT_EQ(a->randomindex, -1) << c.what;
        EXPECT_EQ(ReadBytes(PrefileData::prefilepath), before) << c.what;
        EXPECT_TRUE(reports.lines.empty()) << c.what;
    }
}

TEST_F(TalentTest, OnlyTheTalentLessonLevelsUpForFree) {
    struct Case {
        bool tutorial;
        int lessonState, gold;
        bool success;
        int goldAfter;
        bool spendReported;
    };
    // With no level-ups bought the price is 100, so 99 gold is refused and 1000 leaves 900. It
    // takes both a running tutorial and a lesson state of 0 to be free; either one alone does not
    // help.
    const Case cases[] = {
        {true, 0, 0, true, 0, false},       // the lesson: free with no gold at all
        {true, 0, 1000, true, 1000, false},  // free even when the gold would pay
        {true, 1, 99, false, 99, false},    // another tutorial after the lesson pays as usual
        {true, 1, 1000, true, 900, true},
        {false, 0, 0, false, 0, false},     // no tutorial running: no exemption
    };
    // The hook reads tutorialOn when it is asked, so one installation serves all rows.
    TutorialRunning::Install([this] { return tutorialOn; });
    for (const Case& c : cases) {
        tutorialOn = c.tutorial;
        Player(10, c.gold, 0);
        SetLevels({});
        PrefileData::GetIns()->SetTutorialStepState(TutorialStep::TalentLevelUp, c.lessonState, true);
        reports.lines.clear();
        auto a = LevelUp();
        EXPECT_EQ(a->isSuccess, c.success) << c.tutorial << c.lessonState << " " << c.gold;
        EXPECT_EQ(Rec().gold(), c.goldAfter) << c.tutorial << c.lessonState << " " << c.gold;
        // Checked both ways, so that a free level-up cannot be reported as gold spent.
        EXPECT_EQ(Reported("CostGold|talentLevleup|100"), c.spendReported) << c.tutorial << c.lessonState;
    }
}

TEST_F(TalentTest, ChoosingARuneStoresItReloadsTheTotalsAndTellsTheScreens) {
    // Level 5 opens slot 0's second rune, and level 1 opens the only rune of slot 1.
    SetLevels({5, 1});
    auto a = Choose(Talents().GetTalent(0), 2);
    Frame();
    EXPECT_TRUE(a->reslt);
    EXPECT_EQ(OnDisk().talentrunes(0), 2);
    EXPECT_EQ(Talents().RuneIndex(0), 2);
    // No ReloadTotalAtt here: the action itself must have refreshed the stored totals.
    EXPECT_FLOAT_EQ(TotalAttData::GetIns().GetAttribute(AttType::EquipAttRate), 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Talent"}));
    EXPECT_TRUE(Reported("ChooseRuneTalent|Overload"));

    // The same rune again is allowed; the talent is found by its id, not by the record handed in.
    rec::TalentData copy = *Talents().GetTalent(1);
    EXPECT_TRUE(Choose(&copy, 1)->reslt);
    EXPECT_EQ(OnDisk().talentrunes(1), 1);
}

TEST_F(TalentTest, RuneChoicesOutOfRangeLockedOrForeignAreRefused) {
    // Slot 0 starts with rune 1 chosen, so a refused choice that wrote anything would show as a
    // changed entry.
    SetLevels({3, 1}, {1, 0});
    // A copy of slot 1's talent under an id that the table does not have. Its first rune exists
    // and opens at 1, so the id is what gets it refused.
    rec::TalentData foreign = *Talents().GetTalent(1);
    foreign.set_talentid(99);
    struct Case {
        const char* what;
        const rec::TalentData* talent;
        int index;
        bool reported;
    };
    const Case cases[] = {
        {"no talent", nullptr, 1, false},
        {"index 0", Talents().GetTalent(0), 0, false},
        {"index past the runes", Talents().GetTalent(0), 3, false},
        {"rune not yet reached", Talents().GetTalent(0), 2, false},
        {"talent not in the table", &foreign, 1, true},
    };
    for (const Case& c : cases) {
        reports.lines.clear();
        engine::LogCapture log;
        auto a = Choose(c.talent, c.index);
        EXPECT_FALSE(a->reslt) << c.what;
        EXPECT_EQ(std::vector<int>(Rec().talentrunes().begin(), Rec().talentrunes().end()),
                  (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}))
            << c.what;
        EXPECT_EQ(!reports.lines.empty(), c.reported) << c.what;
    }
}

TEST_F(TalentTest, TransactionsBeforeASignInAreRefused) {
    // A rune open from level 0 would pass the unlock test without any record.
    rec::TalentDataConfig table = ParseText<rec::TalentDataConfig>(kTalentTable);
    table.mutable_talentdatas(1)->mutable_runedatas(0)->set_unlocklevel(0);
    TalentDataConfig::SetConfig(table);
    // SetUp has already signed in, so the record is dropped here. From this point on the test must
    // not use Rec().
    PrefileData::Forget();
    engine::LogCapture log;
    auto up = LevelUp();
    // With the unlock level at 0 the missing record is the only thing left to refuse the choice.
    auto rune = Choose(Talents().GetTalent(1), 1);
    EXPECT_FALSE(up->reslt);
    EXPECT_FALSE(up->isSuccess);
    EXPECT_FALSE(rune->reslt);
    EXPECT_TRUE(log.Contains("Not Init Prefile by Acount!"));
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(TalentTest, TheShippedTableIsUsable) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/_config/TalentConfig.bytes.TalentDataConfig.txtpb");
    std::stringstream text;
    text << in.rdbuf();
    engine::LogCapture log;
    TalentDataConfig::SetConfig(ParseText<rec::TalentDataConfig>(text.str().c_str()));
    // ASSERT, because the loop below dereferences the talents and would have nothing to stand on
    // with a refused table.
    ASSERT_TRUE(Talents().IsValid());
    // The record has a fixed number of talent slots, and the shipped table must fill exactly
    // those.
    EXPECT_EQ(Talents().TalentCount(), PrefileData::TalentCount);
    std::set<int> talentIds, runeIds;
    for (int slot = 0; slot < Talents().TalentCount(); ++slot) {
        const rec::TalentData& t = *Talents().GetTalent(slot);
        // insert reports false for an id already seen. Rune choices find the talent by its id, so
        // a duplicate would be ambiguous.
        EXPECT_TRUE(talentIds.insert(t.talentid()).second) << t.talentid();
        EXPECT_GT(t.maxlevel(), 0) << t.talentid();
        // A level beyond the value array reads as 0, so a value at the maximum level shows that
        // the array is long enough.
        EXPECT_NE(Talents().AttArrValue(slot, t.maxlevel()), 0.0f) << t.talentid();  // a value for every level
        EXPECT_FALSE(t.runedatas().empty()) << t.talentid();
        for (const rec::RuneData& r : t.runedatas()) {
            EXPECT_TRUE(runeIds.insert(r.indexid()).second) << r.indexid();
            // A rune that opens above its talent's maximum level could never be chosen.
            EXPECT_LE(r.unlocklevel(), t.maxlevel()) << r.indexid();
        }
    }
    EXPECT_GT(Rec().talentlevels_size(), 0);
    // Both length complaints about the table begin with this word, so its absence means neither
    // was logged.
    EXPECT_FALSE(log.Contains("天赋"));
}

}  // namespace
}  // namespace game::test
