/*
 * Builds a complete game environment for each test and drives it by hand, without a real clock or
 * window. Reset tears down the global state through Clean, then sets up storage, components,
 * tables, progress, hero creation and screens in that order. A test then calls ChooseRun, next
 * StartLevel, which reads the chosen run, and moves time on with Steps or StepUntil. Most of the
 * state lives in process-wide singletons, so whatever a test changes there has to be undone by
 * Clean or TearDown.
 */
#pragma once
// A clean world, storage folder, navigation, physics and screens per test; a game-mode table of
// three-map chapters over the shipped maps; a signed-in progress record; a test hero with a body;
// and a screen manager whose run screens are empty test screens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EntityData.pb.h"
#include "GameModeConfig.pb.h"
#include "combat/base/CombatAssets.h"
#include "combat/scenes/CombatComponents.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetBundles.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"
#include "engine/render/RenderPrefabParts.h"
#include "engine/task/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "level/flow/GameLevel.h"
#include "level/flow/LevelFlowComponents.h"
#include "level/flow/LevelFlowHooks.h"
#include "level/loot/LevelLootComponents.h"
#include "level/mapstate/LevelMapComponents.h"
#include "level/maps/MapDataConfig.h"
#include "level/waves/LevelWaveComponents.h"
#include "tests/ParseText.h"
#include "ui/framework/ITargetArrow.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIRemoveEvent.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"

namespace game::test {

// Delays turn into step counts: 0.5 s is 15 steps, so tests look at 14 steps for "not yet" and at
// 16 for "done", which leaves room for rounding.
constexpr float kStep = 1.0f / 30;

// Chapters c0..c2 of mode 0 play the first three shipped maps of the first chapter; each map
// grants 40 run experience, and run level 0 needs 100 (then 150).
inline const char* kModes = R"(
gameModeDatas {
  levelDatas: ["c0", "c1", "c2"]
  sceneDatas: ["level1", "level2", "level3"]
  levelUpExps: [100, 150, 200]
  TranslationSwitchMapData { transTime: 0.5 }
  LevelStartStateData { actordelay: 0.5 }
}
gameModeDatas { levelDatas: ["h0"] sceneDatas: ["level1"] levelUpExps: [100] }
)";

inline const char* kHero = R"(
packName: "actor" groupName: "heroes" resName: "hero1"
comDatas { key: 4 value { actorAttributeData { defaultAtts { key: 301 value: 500 } } } }
comDatas { key: 12 value { lifeAttributeData { deadSkillID: -1 } } }
comDatas { key: 13 value { entityGroupData { defaultGroupType: 1 defaultMask: 16 } } }
comDatas { key: 7 value { actorPhysicsData { resname: "actor_body" } } }
comDatas { key: 17 value { energyAttributeData {} } }
)";

// The guide arrow: remembers what it points at.
class TestArrow : public engine::Component, public ITargetArrow {
public:
    // Only the target is kept, because tests compare it with the transition's end point; the start
    // object and the arrow type are ignored.
    void SetArrow(engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject> targetpt, ArrowType) override {
        target = targetpt;
    }
    engine::Ref<engine::SceneObject> target;
};

// Tests may call Reset several times, for instance once per case. After each call, objects from
// before it are gone and must not be used, the old progress and ui pointers included.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so it needs a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/flow-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        Reset();
    }
    // Everything back to the start of a test: world, screens, tables and a fresh progress record.
    void Reset() {
        // The old world goes first, so that nothing built below meets entities, screens or cached
        // tables of the previous case.
        Clean();
        engine::WriteBehind::Finish();  // nothing queued may land in the fresh folder
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        engine::Storage::SetRoot(m_dir);
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        engine::RegisterRenderPrefabParts();
        engine::RegisterPhysicsPrefabParts();
        RegisterCombatComponents();
        RegisterLevelMapComponents();
        RegisterLevelWaveComponents();
        RegisterLevelLootComponents();
        RegisterLevelFlowComponents();
        // The loader builds a chapter from its name alone, so c0, c1 and c2 differ in resName but
        // share maps, experience and strengths.
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(kModes), [](const std::string& name) {
            return std::make_shared<const rec::GameLevelData>(Chapter(name));
        });
        // Loaded only after the mode table is set. Mode 0 has three chapters, hence three progress
        // entries.
        progress = PrefileData::LoadPrefileData("player");
        ASSERT_EQ(progress->GetLevelDatas(0)->size(), 3);
        // Being static, the record is parsed once per process, and the hook below can use it
        // without capturing it.
        static const auto hero = std::make_shared<const rec::EntityData>(ParseText<rec::EntityData>(kHero));
        GameMain::GetHooks().createHero = [](engine::Vector3 pos) -> engine::Ref<GameEntity> {
            GameEntity* e = GameEntity::CreatEntityByDataTrans(hero, pos, engine::Quaternion::identity());
            // Either a missing entity or a missing LifeAttribute makes life null, and the entity
            // is then returned as it is.
            if (LifeAttribute* life = e ? e->GetCom<LifeAttribute>() : nullptr) life->Immunity = 1;  // monsters never win
            return e;
        };
        // UIGamePlay is the base screen, so Top() returns it when nothing is pushed. The arrow
        // root carries a TestArrow so that tests can read what it points at.
        ui = UIManagerBuilder::Build(UIType::UIGamePlay,
                                     {Screen(UIType::UIGamePlay), Screen(UIType::UIChooseBuff), Screen(UIType::UIGameFinish),
                                      Screen(UIType::UIStartBuff), Screen(UIType::UITutorialSkillShow)},
                                     [](UIManager& m) {
                                         m.targetarr = [](engine::Transform* parent) {
                                             engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "arrow");
                                             root->AddComponent<TestArrow>();
                                             return root;
                                         };
                                     });
    }
    void TearDown() override {
        // Clean does not touch createHero or ChooseGameData, so they are cleared here; otherwise
        // they would carry over into the next test of the process. The folder is removed last,
        // once storage no longer points at it.
        Clean();
        GameMain::GetHooks().createHero = nullptr;
        GameMain::GetIns().ChooseGameData = nullptr;
        engine::Storage::SetRoot("");
        engine::AssetBundles::Reset();
        std::filesystem::remove_all(m_dir);
    }
    // Resets shared state only and leaves the temporary folder and the fixture's pointers alone.
    // LevelFlowHooks is replaced by a default value, so a test has to install its hooks after
    // Reset, not before.
    static void Clean() {
        engine::World::Get().Reset();
        engine::PhysicsWorld::Get().Reset();
        engine::NavMesh::RemoveAll();
        engine::TweenManager::Get().Clear();
        engine::Tasks::Reset();
        engine::UISystem::Get().Reset();
        engine::EventSystem::Get().Reset();
        engine::UIScreen::Reset();
        engine::UIResources::Reset();
        engine::Time::Reset();
        UITemplates::Clear();
        GameEntity::ClearCaches();
        CombatAssets::ClearCaches();
        MapDataConfig::Reset();
        GameModeConfig::Reset();
        PrefileData::Forget();
        LevelFlowHooks::Get() = LevelFlowHooks{};
        GameMain::GetIns().Player.Reset();
    }

    // With three maps the valid map indices are 0 to 2, and index 3 means the chapter is over.
    // Each map grants 40, so one map alone does not reach the 100 needed for the first run level.
    static rec::GameLevelData Chapter(const std::string& name) {
        return ParseText<rec::GameLevelData>("resName: '" + name + "' maxLevelCount: 3 cubegroup: 'normal1_group' " +
                                             "maps: ['normal1_map01', 'normal1_map02', 'normal1_map03'] " +
                                             "exps: [40, 40, 40] normalHps: [10, 10, 10] normalAttacks: [1, 1, 1]" +
                                             " bossHps: [10, 10, 10] bossAttacks: [1, 1, 1]");
    }
    static UIScreenEntry Screen(UIType type) {
        // The type is captured by value because the lambda is kept in the entry and runs after
        // Screen has returned.
        return UIScreenEntry{type, false, [type](engine::Transform* parent) {
                                 engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, UITypeName(type));
                                 root->AddComponent<UIBase>();
                                 return root;
                             }};
    }

    // The run of chapter `chapter` of mode 0 at map index `mapIndex`, chosen for the level.
    GameData& ChooseRun(int chapter, int mapIndex) {
        // ChooseGameData keeps the run alive, so the returned reference holds until another run is
        // chosen or TearDown clears it. Passing map index 3 gives a run that is already past the
        // last map.
        auto run = GameData::NewRun(chapter);
        run->Data().set_levelindex(mapIndex);
        GameMain::GetIns().ChooseGameData = run;
        return *run;
    }
    // The level entity with its controller, started as the chapter scene starts it.
    GameLevel& StartLevel() {
        // Needs ChooseRun first. The chapter data is looked up from the run's mode and group,
        // stored on the run, and copied into the component record, so run and controller start
        // from the same data.
        GameData& run = *GameMain::GetIns().ChooseGameData;
        run.GameLevelData = GameModeConfig::GetIns().GetLevelData(run.Data().levemode(), run.Data().levelgroup());
        GameEntity* entity = GameEntity::CreatEmptyGameEntity("levle");
        rec::ComData record;
        *record.mutable_gameleveldata() = *run.GameLevelData;
        auto* level = dynamic_cast<GameLevel*>(GameEntity::CreatGameCom(*entity, GameComType::GameLevel, &record));
        EXPECT_NE(level, nullptr);
        // The start is called by hand and not left to a frame, so the first state is set on
        // return. For a run past its last map, the level has already ended by then.
        level->GameComStart();
        return *level;
    }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::FrameDriver::Get().Frame(kStep);
    }
    // Steps until done() holds (at most `limit` steps); false when it never does.
    template <class Pred>
    static bool StepUntil(Pred done, int limit = 300) {
        // The condition is tested before each step and once more after the last, so a condition
        // that already holds costs no frame. It can run up to limit + 1 times, which matters
        // because several callers close screens or move the hero inside it. The default limit of
        // 300 steps is 10 s of game time.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    UIType Top() const { return ui->GetTopUIRes().uitype; }
    void Close(UIType type) {
        // Removes the most recent screen of this type through the game's event system, so the
        // caller should know that one is open.
        UIRemoveEvent remove(ui->GetUIResByTypeLast(type).uiobj);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(remove);
    }
    bool SnapshotSaved() const { return std::filesystem::exists(m_dir + GameData::gamedatapath); }

    // Both pointers are set by Reset and not owned here. Read them from the fixture each time
    // instead of keeping a copy across a Reset.
    PrefileData* progress = nullptr;
    UIManager* ui = nullptr;
    std::string m_dir;
};

}  // namespace game::test
