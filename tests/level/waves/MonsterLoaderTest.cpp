// The per-map spawner stepped headless: which entries are kept, when entries fire, how waves
// advance, where monsters appear, what the counts and the HUD counter say, the arrow check, the
// pending spawn's effects, failed templates and the map-end clean-up.
#include <cmath>

#include "core/GameMain.h"
#include "engine/app/FrameDriver.h"
#include "tests/level/waves/WaveFixture.h"

namespace game::test {
namespace {

using LoaderStep = MLoader::LoadMonsterStep;

// A spawn entry: rank Monster1, placed at once at (1, 0, 2), the template by index 1, unless the
// extra fields say otherwise.
std::string Entry(const std::string& extra) {
    rec::MonsterInfor entry = ParseText<rec::MonsterInfor>(
        "monsterID: Monster1 monsterLoadType: Stand monsterLoadID: 2 monsterIndex: 1 pos { x: 1 y: 0 z: 2 }");
    entry.MergeFrom(ParseText<rec::MonsterInfor>(extra));
    std::string text;
    google::protobuf::TextFormat::PrintToString(entry, &text);
    return text;
}

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using MonsterLoaderTest = WaveFixture;

TEST_F(MonsterLoaderTest, LoadKeepsOnlyNamedRanksWithTheirStrengthAndArea) {
    rec::ModuleMapData empty;
    EXPECT_FALSE(MonsterLoader::LoadMonster(empty, group, chapter, 0, effects));

    MonsterLoader& l = Load({Entry("monsterNumber: 3 monsterLoadID: 0 group: 1"),
                             "monsterID: Elite monsterNumber: 2",  // listed without names
                             "monsterID: Boss monsterNumber: 4",   // not listed at all
                             Entry("monsterNumber: 2 monsterLoadID: 9")},
                            1);
    ASSERT_EQ(l.LoadInfors().size(), 2u);
    const MonsterLoadInfor& first = l.LoadInfors()[0];
    EXPECT_EQ(first.loadnames, (std::vector<std::string>{"m1a", "m1b", "m1c"}));
    EXPECT_FLOAT_EQ(first.attack, 20);
    EXPECT_FLOAT_EQ(first.hp, 300);
    EXPECT_EQ(first.loadGroup, 1);
    ASSERT_TRUE(first.monsterData);
    EXPECT_EQ(first.monsterData->loadtype(), rec::MonsterData::Area);
    // A spawn-area index outside the group's list leaves the entry without an area.
    EXPECT_FALSE(l.LoadInfors()[1].monsterData);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::All), 5);
    EXPECT_EQ(l.GetMonsterCountByType(static_cast<MonsterCountType>(9)), 0);
}

TEST_F(MonsterLoaderTest, MapWhoseRanksHaveNoNamesIsClearAtItsFirstStep) {
    MonsterLoader& l = Load({"monsterID: Elite monsterNumber: 2"});
    counter = engine::SceneObject::Create("hud")->AddComponent<FakeCounter>();
    Steps(1);
    EXPECT_TRUE(l.IsClear);
    EXPECT_EQ(arrowRemovals, 1);
    EXPECT_EQ(counter->last, 0);
    EXPECT_EQ(counter->all, 0);
    Steps(1);  // a clear spawner does nothing more
    EXPECT_EQ(counter->calls, 1);
}

// Two wave-0 entries with start delays 0 and 10: the second waits for its delay while monsters
// remain, and goes as soon as the map holds none.
TEST_F(MonsterLoaderTest, LaterEntryFiresAfterItsDelayOrWhenTheMapIsEmpty) {
    struct Case {
        bool killFirst;
        float minSeconds, maxSeconds;
    };
    for (const Case& c : {Case{false, 10.0f - 2 * kStep, 10.0f + kStep}, Case{true, 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.killFirst);
        TearDown();
        SetUp();
        spawned.clear();
        seconds = 0;
        MonsterLoader& l = Load({Entry("monsterNumber: 1"), Entry("monsterNumber: 1 startDelay: 10")});
        Steps(1);
        EXPECT_TRUE(l.LoadInfors()[0].hasLoad);
        EXPECT_FALSE(l.LoadInfors()[1].hasLoad);
        if (c.killFirst) {
            ASSERT_TRUE(StepUntil([&] { return Live() == 1; }));
            KillAll();
        }
        ASSERT_TRUE(StepUntil([&] { return l.LoadInfors()[1].hasLoad; }));
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
    }
}

TEST_F(MonsterLoaderTest, WavesAdvanceOneNumberPerStepAcrossAGap) {
    MonsterLoader& l = Load({Entry("monsterNumber: 1 group: 0"), Entry("monsterNumber: 1 group: 2")});
    ASSERT_TRUE(StepUntil([&] { return Live() == 1; }));
    Steps(3);
    EXPECT_EQ(l.CurrentGroup(), 0);  // a live monster holds the wave
    EXPECT_EQ(l.GetCurrectLoadInforsCount(), 0);
    KillAll();
    Steps(1);
    EXPECT_EQ(l.CurrentGroup(), 1);
    Steps(1);
    EXPECT_EQ(l.CurrentGroup(), 2);
    EXPECT_FALSE(l.LoadInfors()[1].hasLoad);
    EXPECT_EQ(l.GetCurrectLoadInforsCount(), 1);
    Steps(1);
    EXPECT_TRUE(l.LoadInfors()[1].hasLoad);
    ASSERT_TRUE(StepUntil([&] { return Live() == 1; }));
    EXPECT_FALSE(l.IsClear);
    KillAll();
    Steps(1);
    EXPECT_TRUE(l.IsClear);
    EXPECT_EQ(l.CurrentGroup(), 2);
}

TEST_F(MonsterLoaderTest, SpawnPointsByAreaKind) {
    const engine::Vector3 entryPos{1, 0, 2};
    const engine::Vector3 lift{0, 0.5f, 0};  // what the sampler adds when it snaps
    struct Case {
        const char* what;
        std::string entry;
        bool withHero, walkable;
        std::vector<engine::Vector3> expected;
    };
    const std::string round = Entry("monsterNumber: 4 monsterLoadID: 1 para: 3");
    const std::vector<Case> cases = {
        // The hero stands at (1, 0, 2); yaw 90 turns +z to +x.
        {"round", round, true, true, {{1, 0.5f, 5}, {4, 0.5f, 2}, {1, 0.5f, -1}, {-2, 0.5f, 2}}},
        {"round without hero", Entry("monsterNumber: 1 monsterLoadID: 1 para: 3"), false, true, {entryPos + lift}},
        {"nothing walkable", round, true, false, {entryPos, entryPos, entryPos, entryPos}},
        {"area corners", Entry("monsterNumber: 1 monsterLoadID: 0 size { x: 4 y: 0 z: 6 }"), false, true,
         {engine::Vector3{-1, 0.5f, 5}}},
        {"other kind", Entry("monsterNumber: 1 monsterLoadID: 2 size { x: 4 y: 0 z: 6 }"), false, true, {entryPos + lift}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        navWalkable = c.walkable;
        navOffset = lift;
        // Unit draws 0 then 1: x at the low edge, z at the high edge of the box.
        auto draws = std::make_shared<int>(0);
        DataRandom::SetSource([draws] { return (*draws)++ % 2 == 0 ? 0.0 : 1.0; });
        if (c.withHero) MakeHero(entryPos);
        MonsterLoader& l = Load({c.entry});
        Steps(1);
        ASSERT_EQ(l.Loaders().size(), c.expected.size());
        for (size_t k = 0; k < c.expected.size(); ++k) ExpectNear(l.Loaders()[k]->loadPos, c.expected[k]);
        EXPECT_FLOAT_EQ(sampledRadius, 5);
    }
}

TEST_F(MonsterLoaderTest, TemplateNameByIndex) {
    struct Case {
        int index;
        double unit;  // the random draw for index 0
        std::optional<std::string> name;
    };
    for (const Case& c : {Case{1, 0, "m1a"}, Case{3, 0, "m1c"}, Case{5, 0, "m1b"}, Case{0, 0.0, "m1a"},
                          Case{0, 0.99, "m1c"}, Case{-1, 0, std::nullopt}}) {
        SCOPED_TRACE(c.index);
        DataRandom::SetSource([u = c.unit] { return u; });
        MonsterLoadInfor infor;
        infor.loadnames = {"m1a", "m1b", "m1c"};
        infor.monsterInfor.set_monsterindex(c.index);
        EXPECT_EQ(infor.GetMonsterName(), c.name);
    }
    EXPECT_EQ(MonsterLoadInfor{}.GetMonsterName(), std::nullopt);
}

TEST_F(MonsterLoaderTest, CountsAndCounterWithOneKilledAndOneEntryUnfired) {
    MonsterLoader& l = Load({Entry("monsterNumber: 3"), Entry("monsterNumber: 3 startDelay: 100")});
    Steps(1);  // no HUD yet: nothing to show
    counter = engine::SceneObject::Create("hud")->AddComponent<FakeCounter>();
    ASSERT_TRUE(StepUntil([&] { return Live() == 3; }));
    Kill(1);
    Steps(1);
    EXPECT_EQ(counter->last, 5);
    EXPECT_EQ(counter->all, 6);
    // A HUD made anew takes over the counting from the one that is gone.
    engine::Destroy(&counter->gameObject());
    counter = engine::SceneObject::Create("hud")->AddComponent<FakeCounter>();
    Steps(1);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->last, 5);
    EXPECT_EQ(counter->all, 6);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::All), 6);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::KilledAll), 1);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::LastAll), 5);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::LastInMap), 2);
    EXPECT_EQ(l.GetCurrectLoadInforsCount(), 1);
    // The strength and rank reach the factory.
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[0].rank, MonsterPower::Monster1);
    EXPECT_FLOAT_EQ(spawned[0].attack, 10);
    EXPECT_FLOAT_EQ(spawned[0].hp, 150);
}

TEST_F(MonsterLoaderTest, MonstersThatCannotBeMadeCountAsKilled) {
    missingTemplate = "m1a";
    MonsterLoader& l = Load({Entry("monsterNumber: 2"), Entry("monsterNumber: 1 monsterIndex: -1 group: 1")});
    ASSERT_TRUE(StepUntil([&] { return l.LoadInfors()[0].hasLoad && l.Loaders().empty(); }));
    EXPECT_EQ(spawned.size(), 2u);  // both were asked for
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::KilledAll), 2);
    ASSERT_TRUE(StepUntil([&] { return l.IsClear; }));
    // An entry whose template index names nothing spawns nothing but still counts.
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::KilledAll), 3);
}

TEST_F(MonsterLoaderTest, TransferSpawnShowsWarningThenTransferThenMonster) {
    MonsterLoader& l = Load({Entry("monsterNumber: 2 monsterDelay: 0.5 monsterLoadType: TransIn")});
    ASSERT_TRUE(StepUntil([&] { return spawned.size() == 2 && l.Loaders().empty(); }));
    ASSERT_EQ(shown.size(), 4u);
    std::vector<Effect> warn, trans;
    for (const Effect& e : shown) (e.name == "warn" ? warn : trans).push_back(e);
    ASSERT_EQ(warn.size(), 2u);
    ASSERT_EQ(trans.size(), 2u);
    EXPECT_NEAR(warn[1].atSeconds - warn[0].atSeconds, 0.5f, kStep + 1e-4f);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const float wait = trans[k].atSeconds - warn[k].atSeconds;
        EXPECT_GT(wait, MLoader::kTransSeconds);
        EXPECT_LE(wait, MLoader::kTransSeconds + 2 * kStep);
        EXPECT_NEAR(spawned[k].atSeconds - trans[k].atSeconds, kStep, 1e-4f);
        ExpectNear(warn[k].pos, spawned[k].pos);
        ExpectNear(trans[k].pos, spawned[k].pos);
    }
}

TEST_F(MonsterLoaderTest, ArrowPointsAtTheNearestWhenAllAreOffScreen) {
    MonsterLoader& l = Load({"monsterID: Monster1 monsterLoadType: Stand monsterNumber: 1 monsterIndex: 1 pos { x: 30 }",
                             "monsterID: Monster1 monsterLoadType: Stand monsterNumber: 1 monsterIndex: 1 pos { z: -20 }"});
    navWalkable = false;
    ASSERT_TRUE(StepUntil([&] { return Live() == 2; }));
    Steps(31);  // no hero: the check changes nothing
    EXPECT_EQ(arrowSets + arrowRemovals, 0);

    MakeHero({});
    Steps(31);
    EXPECT_EQ(arrowSets, 1);
    EXPECT_EQ(arrowTarget, l.LoadMonsters()[1]);

    l.LoadMonsters()[0].Get()->transform().SetPosition({5, 0, 0});  // now on screen
    Steps(31);
    EXPECT_FALSE(arrowTarget);
    EXPECT_EQ(arrowRemovals, 1);
}

TEST_F(MonsterLoaderTest, ClearMonsterRemovesLiveAndPendingMonsters) {
    MonsterLoader& l = Load({Entry("monsterNumber: 2 monsterDelay: 10"), Entry("monsterNumber: 1 group: 3")});
    ASSERT_TRUE(StepUntil([&] { return Live() == 1; }));
    ASSERT_EQ(l.Loaders().size(), 1u);
    engine::Ref<engine::SceneObject> monster = l.LoadMonsters()[0];
    GameMain::GetIns();
    l.ClearMonster();
    EXPECT_TRUE(l.LoadInfors().empty());
    EXPECT_TRUE(l.Loaders().empty());
    EXPECT_TRUE(l.LoadMonsters().empty());
    EXPECT_EQ(l.GetMonsterCountByType(MonsterCountType::All), 0);
    engine::FrameDriver::Get().Frame(kStep);
    EXPECT_FALSE(monster);
}

}  // namespace
}  // namespace game::test
