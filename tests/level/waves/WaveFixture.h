/*
 * Runs a monster spawner step by step without a real world and keeps a timed record of what it
 * asked for. Load builds the loader from text entries plus the group, chapter and effect data of
 * SetUp, then swaps its services for Fakes. Steps moves the loader and the fixture's own clock on
 * together, and the fakes stamp their records with that clock. Steps, Count, Live and Kill use the
 * loader directly, so Load has to come first.
 */
#pragma once
// A spawner driven headless with stand-ins for the world: the monster factory makes bare
// entities with a faction (and records every call), the navigation sampler snaps as a test asks,
// the hero and the camera projection are plain values, and the HUD counter, arrow and effects
// record what they were told.
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLevelData.pb.h"
#include "GameModeConfig.pb.h"
#include "ModuleGroupConfig.pb.h"
#include "ModuleMapData.pb.h"
#include "combat/actors/EntityGroup.h"
#include "core/GameEntity.h"
#include "data/record/DataRandom.h"
#include "engine/app/Time.h"
#include "engine/object/Component.h"
#include "engine/object/World.h"
#include "level/maps/MapDataConfig.h"
#include "level/waves/ILastMonster.h"
#include "level/waves/MonsterLoader.h"
#include "tests/ParseText.h"

namespace game::test {

constexpr float kStep = 1.0f / 30;

// The HUD's counter widget.
class FakeCounter : public engine::Component, public ILastMonster {
public:
    void SetText(int lastnum, int allnum) override {
        last = lastnum;
        all = allnum;
        ++calls;
    }
    // Starting at -1 keeps "no text set yet" apart from a real count of 0.
    int last = -1, all = -1, calls = 0;
};

// One entry per factory call, also for a call that returned null; entity is empty then.
struct Spawned {
    std::string name;
    MonsterPower rank;
    float attack, hp;
    engine::Vector3 pos;
    engine::Ref<GameEntity> entity;
    float atSeconds;
};

struct Effect {
    std::string name;
    engine::Vector3 pos;
    float atSeconds;
};

class WaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        // A fixed seed repeats the same random picks on each run, so a failing test fails again
        // the same way.
        DataRandom::Seed(7);
        MapDataConfig::SetConfig(ParseText<rec::MapDataConfig>(
            "monsterDatas { resName: 'area' mapItemType: Monster monsterData { LoadType: Area } }"
            "monsterDatas { resName: 'round' mapItemType: Monster monsterData { LoadType: Round } }"
            "monsterDatas { resName: 'plain' mapItemType: Monster }"));
        group = ParseText<rec::ModuleGroupConfig>("modulelist { key: Monster value: 'area' value: 'round' value: 'plain' }");
        // Elite has a key without names, and the attack and hp powers are listed for Monster1
        // alone, so tests can also reach absent entries.
        chapter = ParseText<rec::GameLevelData>(
            "normalAttacks: 10 normalAttacks: 20 normalHps: 100 normalHps: 200 bossAttacks: 50 bossHps: 900"
            " levelMonsters { key: Monster1 value: 'm1a' value: 'm1b' value: 'm1c' }"
            " levelMonsters { key: Elite }"
            " monsterAttpowers { key: Monster1 value: 1 } monsterHppowers { key: Monster1 value: 1.5 }");
        effects = ParseText<rec::MonsterLoaderData>("loadeffect: 'warn' transeffect: 'trans'");
    }
    void TearDown() override {
        // The loader goes while the world and the map config still exist; the shared state is
        // cleared after it so that the next test inherits nothing.
        loader.reset();
        Clean();
        MapDataConfig::Reset();
        DataRandom::SetSource(nullptr);
    }
    static void Clean() {
        engine::World::Get().Reset();
        engine::Time::Reset();
        GameEntity::ClearCaches();
    }

    // The spawner of a map whose spawn entries are given as text (one MonsterInfor each).
    MonsterLoader& Load(const std::vector<std::string>& entries, int mapIndex = 0) {
        rec::ModuleMapData map;
        for (const std::string& e : entries) *map.add_monsters() = ParseText<rec::MonsterInfor>(e);
        loader = MonsterLoader::LoadMonster(map, group, chapter, mapIndex, effects);
        EXPECT_TRUE(loader);
        // The fakes go in only after LoadMonster has returned. A second Load replaces the loader
        // but keeps the clock and the records.
        if (loader) loader->Services() = Fakes();
        return *loader;
    }

    // The lambdas hold this and read the fixture's fields at call time, so a test may change
    // navWalkable, navOffset, missingTemplate or the hero between steps, and the loader must not
    // outlive the fixture.
    MonsterLoaderServices Fakes() {
        MonsterLoaderServices s;
        s.createMonster = [this](const std::string& name, MonsterPower rank, float attack, float hp, engine::Vector3 pos) {
            GameEntity* e = nullptr;
            if (name != missingTemplate) {
                e = GameEntity::CreatEmptyGameEntity(name);
                e->transform().SetPosition(pos);
                e->gameObject().AddComponent<EntityGroup>();
            }
            spawned.push_back({name, rank, attack, hp, pos, e, seconds});
            return e;
        };
        s.samplePosition = [this](engine::Vector3 p, float radius) -> std::optional<engine::Vector3> {
            sampledRadius = radius;
            if (!navWalkable) return std::nullopt;
            return p + navOffset;
        };
        s.hero = [this] { return engine::Ref<engine::SceneObject>(hero.Get() ? &hero->gameObject() : nullptr); };
        // World x = 0 lands at 0.5 and x = 12 at 1.1, outside the 0 to 1 view; the constant depth
        // of 5 puts each point in front of the camera.
        s.worldToViewport = [this](engine::Vector3 w) -> std::optional<engine::Vector3> {
            // A camera that sees x and z in [-10, 10].
            return engine::Vector3{(w.x + 10) / 20, (w.z + 10) / 20, 5};
        };
        s.lastMonsterCounter = [this] { return counter.Get(); };
        s.setMonsterArrow = [this](engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject> m) {
            arrowTarget = m;
            ++arrowSets;
        };
        s.destroyMonsterArrow = [this] {
            arrowTarget.Reset();
            ++arrowRemovals;
        };
        s.showEffect = [this](const std::string& name, engine::Vector3 pos) { shown.push_back({name, pos, seconds}); };
        return s;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            loader->MonsterLoadUpdate(kStep);
            // The clock moves after the update, so records carry the time at which their step
            // began: the first update stamps 0, the 31st about 1.
            seconds += kStep;
        }
    }
    // Steps until pred holds (at most limitSeconds); false when it never does.
    template <class Pred>
    bool StepUntil(Pred pred, float limitSeconds = 30) {
        // The limit is compared with the total clock, not with the time since this call: after 20
        // seconds of steps the default 30 leaves 10. A condition that already holds takes no step,
        // and the check after the loop covers the last one.
        while (seconds < limitSeconds) {
            if (pred()) return true;
            Steps(1);
        }
        return pred();
    }
    int Count(MonsterCountType t) const { return loader->GetMonsterCountByType(t); }
    int Live() const { return static_cast<int>(loader->LoadMonsters().size()); }
    // Strips the faction from the listed monster i, as a death does.
    void Kill(size_t i) {
        engine::SceneObject* obj = loader->LoadMonsters().at(i).Get();
        ASSERT_TRUE(obj);
        // Only the faction component is destroyed, not the object, so the loader has to notice the
        // loss by itself.
        engine::Destroy(obj->GetComponent<EntityGroup>());
    }
    void KillAll() {
        for (size_t i = 0; i < loader->LoadMonsters().size(); ++i)
            if (engine::SceneObject* obj = loader->LoadMonsters()[i].Get()) engine::Destroy(obj->GetComponent<EntityGroup>());
    }
    GameEntity* MakeHero(engine::Vector3 pos) {
        GameEntity* h = GameEntity::CreatEmptyGameEntity("hero");
        h->transform().SetPosition(pos);
        hero = h;
        return h;
    }

    rec::ModuleGroupConfig group;
    rec::GameLevelData chapter;
    rec::MonsterLoaderData effects;
    std::unique_ptr<MonsterLoader> loader;
    std::vector<Spawned> spawned;
    std::vector<Effect> shown;
    std::string missingTemplate = "none";
    bool navWalkable = true;
    engine::Vector3 navOffset{};
    float sampledRadius = 0;
    engine::Ref<GameEntity> hero;
    engine::Ref<FakeCounter> counter;
    engine::Ref<engine::SceneObject> arrowTarget;
    int arrowSets = 0, arrowRemovals = 0;
    float seconds = 0;
};

}  // namespace game::test
