// Chapter rules: which chapters are open, monster strength per rank and map, icon and name.
#include <gtest/gtest.h>

#include <fstream>

#include "level/maps/GameLevelData.h"
#include "tests/data/DataFixture.h"

namespace game {
namespace {

using test::DataFixture;
using test::ParseText;

// Normal chapters of 3, 2 and 4 maps; hard chapters of 2 and 3 maps.
const char* kModes = R"(
gameModeDatas { levelDatas: ["n0", "n1", "n2"] sceneDatas: ["s", "s", "s"] levelUpExps: [100] }
gameModeDatas { levelDatas: ["h0", "h1"] sceneDatas: ["s", "s"] levelUpExps: [100] }
)";

std::shared_ptr<const rec::GameLevelData> ChapterOf(const std::string& name) {
    static const std::map<std::string, int> maps = {{"n0", 3}, {"n1", 2}, {"n2", 4}, {"h0", 2}, {"h1", 3}};
    auto it = maps.find(name);
    if (it == maps.end()) return nullptr;
    auto level = std::make_shared<rec::GameLevelData>();
    level->set_maxlevelcount(it->second);
    return level;
}

class ChapterUnlockTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(kModes), ChapterOf);
    }
    static void SetCleared(std::vector<int> normal, std::vector<int> hard) {
        Rec().clear_normalleveldatas();
        Rec().clear_hardleveldatas();
        for (int n : normal) Rec().add_normalleveldatas(n);
        for (int h : hard) Rec().add_hardleveldatas(h);
    }
};

TEST_F(ChapterUnlockTest, EachChapterOpensOnceTheOneBeforeItInItsChainIsFullyCleared) {
    SignIn();
    struct Case {
        std::vector<int> normal, hard;
        int mode, index;
        bool open;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}, 0, 0, true},    // the first normal chapter is always open
        {{0, 0, 0}, {0, 0}, 0, 1, false},
        {{2, 0, 0}, {0, 0}, 0, 1, false},   // one map short of clearing chapter 0
        {{3, 0, 0}, {0, 0}, 0, 1, true},
        {{9, 0, 0}, {0, 0}, 0, 1, true},    // more than the map count still counts as cleared
        {{3, 0, 0}, {0, 0}, 0, 2, false},
        {{3, 2, 0}, {0, 0}, 0, 2, true},
        {{3, 0, 0}, {0, 0}, 1, 0, false},   // hard 0 waits for normal chapter 1, not 0
        {{0, 2, 0}, {0, 0}, 1, 0, true},    // ... and not for normal chapter 2 either
        {{3, 2, 4}, {1, 0}, 1, 1, false},
        {{3, 2, 4}, {2, 0}, 1, 1, true},    // hard i follows hard i - 1
        {{3, 2, 4}, {2, 2}, 1, 2, false},   // hard 1 is one map short
        {{3, 2, 4}, {2, 3}, 0, -1, false},
        {{3, 2, 4}, {2, 3}, 1, -1, false},
        {{3, 2, 4}, {2, 3}, 2, 0, false},   // unknown mode
        {{3, 2, 4}, {2, 3}, -1, 0, false},
    };
    for (const Case& c : cases) {
        SetCleared(c.normal, c.hard);
        EXPECT_EQ(GameLevelData::IsUnLock(c.mode, c.index), c.open) << "mode " << c.mode << " index " << c.index;
    }
}

TEST_F(ChapterUnlockTest, ChaptersMissingFromTheProgressOrTheModeTableStayClosedWithALogLine) {
    engine::LogCapture log;
    EXPECT_TRUE(GameLevelData::IsUnLock(0, 0)) << "needs no progress record";
    EXPECT_FALSE(GameLevelData::IsUnLock(0, 1)) << "no progress record before sign-in";
    EXPECT_TRUE(log.Contains("Not Init Prefile"));

    SignIn();
    SetCleared({3, 2}, {});  // a record shorter than the chapter list
    log.Clear();
    EXPECT_FALSE(GameLevelData::IsUnLock(0, 3));
    EXPECT_FALSE(GameLevelData::IsUnLock(1, 1));
    EXPECT_EQ(log.Count("the progress record holds no chapter"), 2);

    // The record holds the chapter but the mode table does not.
    SetCleared({3, 2, 4, 5}, {2, 3});
    log.Clear();
    EXPECT_FALSE(GameLevelData::IsUnLock(0, 4));
    EXPECT_TRUE(log.Contains("the game modes hold no chapter 3 of mode 0"));
}

const char* kChapter = R"(
resName: "c"
normalAttacks: [1, 2, 3]
normalHps: [10, 20, 30]
bossAttacks: [5, 6]
bossHps: [100, 200]
monsterAttpowers { key: Monster1 value: 1 }
monsterAttpowers { key: Monster2 value: 2 }
monsterAttpowers { key: Elite value: 3 }
monsterAttpowers { key: Boss value: 4 }
monsterAttpowers { key: BigBoss value: 5 }
monsterAttpowers { key: Elite value: 99 }
monsterHppowers { key: Monster1 value: 1.5 }
monsterHppowers { key: Elite value: 2 }
monsterHppowers { key: Boss value: 3 }
monsterHppowers { key: Summon value: 0.5 }
)";

TEST(ChapterMonsterValueTest, RanksBelowBossUseTheNormalArraysTheRestTheBossArraysTimesTheRankMultiplier) {
    rec::GameLevelData chapter = ParseText<rec::GameLevelData>(kChapter);
    struct Case {
        MonsterPower rank;
        int map;
        float attack, hp;
    };
    const Case cases[] = {
        {MonsterPower::Monster1, 0, 1, 15},
        {MonsterPower::Monster2, 2, 6, 0},   // no life multiplier for Monster2
        {MonsterPower::Elite, 1, 6, 40},     // the first Elite entry counts
        {MonsterPower::Boss, 1, 24, 600},
        {MonsterPower::BigBoss, 0, 25, 0},   // no life multiplier for BigBoss
        {MonsterPower::Summon, 1, 0, 100},   // Summon is on the boss arrays; no attack multiplier
        {MonsterPower::Boss, 2, 0, 0},       // the boss arrays are shorter than the normal ones
        {MonsterPower::Monster1, 3, 0, 0},
        {MonsterPower::Monster1, -1, 0, 0},
        {static_cast<MonsterPower>(9), 0, 0, 0},  // not a rank: no multiplier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(static_cast<int>(c.rank)) + " map " + std::to_string(c.map));
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(GameLevelData::GetMonsterAttackValue(chapter, c.rank, c.map), c.attack);
        EXPECT_FLOAT_EQ(GameLevelData::GetMonsterHpValue(chapter, c.rank, c.map), c.hp);
        EXPECT_EQ(log.Count("GameLevelData \"c\""), int(c.attack == 0) + int(c.hp == 0)) << "one line per neutral answer";
    }
}

TEST_F(ChapterUnlockTest, NameIsTheLocalisedTextAndAMissingIconIsLogged) {
    std::filesystem::create_directories(m_dir + "/builtin/language");
    for (const char* lang : {"en", "cn", "tw"})
        std::ofstream(m_dir + "/builtin/language/" + lang) << R"([[18101, "Green Hills"]])";
    TextData::SetResourceFolder(m_dir + "/builtin");
    rec::GameLevelData chapter = ParseText<rec::GameLevelData>(R"(resName: "c" levelNameID: 18101 icon: "no_such_icon")");
    EXPECT_EQ(GameLevelData::NameStr(chapter), "Green Hills");

    engine::LogCapture log;
    EXPECT_EQ(GameLevelData::Icon(chapter), nullptr);
    EXPECT_TRUE(log.Contains("no icon \"no_such_icon\""));
    TextData::SetResourceFolder("builtin");
}

}  // namespace
}  // namespace game
