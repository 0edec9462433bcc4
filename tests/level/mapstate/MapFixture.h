/*
 * Gives each map test a known starting state and short ways to build a GameModuleMap in it. SetUp
 * wipes the shared engine and record state, selects the bundles, registers the component types and
 * then creates the level entity; TearDown wipes again and drops the chosen run. A test takes its
 * module group and map record from the bundles or parses them from text, and Build joins them with
 * the level entity and the machine. Each switch the map asks for then shows up in machine.calls,
 * in order.
 */
#pragma once
// A fresh world, navigation, physics and catalogue for each map test, the shipped bundles, and a
// machine that records the switches it is asked for.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/scenes/CombatComponents.h"
#include "combat/actors/IMachine.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderPrefabParts.h"
#include "level/mapstate/GameModuleMap.h"
#include "level/mapstate/LevelMapComponents.h"
#include "level/maps/MapDataConfig.h"
#include "level/maps/ModuleGroupConfig.h"
#include "level/maps/ModuleMapData.h"
#include "tests/ParseText.h"

namespace game::test {

// Never changes a state itself, so a map goes on running after a switch and a test can count each
// request.
class FakeMachine : public IMachine {
public:
    // Keeps just the state's address, so an entry may be compared with a map but not followed once
    // that map is gone.
    void ChangeState(StateBase& state, int swchid) override { calls.emplace_back(&state, swchid); }
    std::vector<std::pair<StateBase*, int>> calls;
};

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Also run before the test, since tests outside this fixture may have left state behind.
        // It has to precede the level entity, which a world reset would remove.
        Clean();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        PrefileData::Forget();
        engine::RegisterRenderPrefabParts();
        engine::RegisterPhysicsPrefabParts();
        RegisterCombatComponents();
        RegisterLevelMapComponents();
        level = GameEntity::CreatEmptyGameEntity("levle");
    }
    void TearDown() override {
        Clean();
        GameMain::GetIns().ChooseGameData = nullptr;
        engine::AssetBundles::Reset();
    }
    static void Clean() {
        engine::World::Get().Reset();
        engine::PhysicsWorld::Get().Reset();
        engine::NavMesh::RemoveAll();
        engine::Time::Reset();
        GameEntity::ClearCaches();
        MapDataConfig::Reset();
        GameModeConfig::Reset();
    }

    // The shipped chapter of a mode, made the run's chapter at the given map index.
    std::shared_ptr<const rec::GameLevelData> Chapter(int mode, int index, int mapIndex = 0) {
        auto chapter = GameModeConfig::GetIns().GetLevelData(mode, index);
        auto run = std::make_shared<GameData>();
        run->Data().set_levemode(mode);
        run->Data().set_levelgroup(index);
        run->Data().set_levelindex(mapIndex);
        run->GameLevelData = chapter;
        // Replaces the run chosen earlier, so the latest call decides which chapter is current.
        GameMain::GetIns().ChooseGameData = run;
        return chapter;
    }
    std::unique_ptr<GameModuleMap> Build(std::shared_ptr<const rec::ModuleGroupConfig> group,
                                         std::shared_ptr<const rec::ModuleMapData> map) {
        // The map gets the address of the fixture's machine, so it must not outlive the fixture;
        // maps held as locals of a test body meet this.
        return std::make_unique<GameModuleMap>(level, engine::Vector3{}, engine::Quaternion::identity(), std::move(group),
                                               std::move(map), 7, &machine);
    }
    // Map mapIndex of the first normal chapter, from the bundles.
    std::unique_ptr<GameModuleMap> BuildShipped(int mapIndex) {
        auto chapter = Chapter(0, 0, mapIndex);
        // Group and record come from the same chapter, because the ids in a record are indices
        // into that group's lists.
        return Build(ModuleGroupConfig::Load(chapter->cubegroup()), ModuleMapData::Load(chapter->maps(mapIndex)));
    }
    static std::shared_ptr<const rec::ModuleGroupConfig> ShippedGroup() { return ModuleGroupConfig::Load("normal1_group"); }
    static std::shared_ptr<const rec::ModuleMapData> MapText(const std::string& text) {
        return std::make_shared<const rec::ModuleMapData>(ParseText<rec::ModuleMapData>(text));
    }
    // The index is not checked here; callers assert the child count first.
    static engine::SceneObject& Child(engine::Ref<engine::SceneObject> parent, int i) {
        return parent->transform().GetChild(i)->gameObject();
    }

    FakeMachine machine;
    engine::Ref<GameEntity> level;
};

}  // namespace game::test
