// A map built from shipped and hand-made records: its object tree, placements, floor meshes,
// traps and navigation mesh, and the state's start, steps and (repeated) end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/WVector3.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "level/maps/ItemInfor.h"
#include "level/waves/MonsterLoader.h"
#include "tests/level/mapstate/MapFixture.h"

namespace game::test {
namespace {

// A failure is reported at these lines rather than at the caller's, so the label is what tells
// which object was off.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Compares the angle between the two rotations, in degrees, instead of their components, which
// leaves room for rounding.
void ExpectYaw(engine::Quaternion q, float degrees, const std::string& what) {
    EXPECT_LT(engine::Quaternion::Angle(q, engine::Quaternion::Euler(0, degrees, 0)), 0.01f) << what;
}

// Cell coordinates name the low corner, so half a cell is added on x and z: cell (4, 6) gives
// (4.5, 0, 6.5). The cell's own y is ignored and the point lies at height 0.
engine::Vector3 CellCentre(const rec::WVector3Int& cell) { return {cell.x() + 0.5f, 0, cell.z() + 0.5f}; }

using MapBuildTest = MapFixture;

// Checks a single map that has been built but not started: first the object tree, then each
// placement against its record, the floor meshes, and last the navigation mesh.
TEST_F(MapBuildTest, AShippedMapBuildsItsTreePlacementsFloorAndNavigation) {
    // Opened before the build so that the final loop can search everything the build logged.
    engine::LogCapture log;
    auto map = BuildShipped(1);  // holes in the floor and a turned wall
    const rec::ModuleMapData& record = *map->ModuleMapData;

    engine::SceneObject& root = *map->MapRootTrans;
    EXPECT_EQ(root.name(), "maproot");
    EXPECT_EQ(root.transform().parent(), &level->gameObject().transform());
    ASSERT_EQ(root.transform().childCount(), 5);
    const char* names[] = {"floor", "module", "trap", "collider", "scene"};
    // The order is checked as well as the names, since Child looks objects up by index.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Child(map->MapRootTrans, i).name(), names[i]);

    ASSERT_EQ(map->SceneTrans->transform().childCount(), 1);
    ExpectNear(Child(map->SceneTrans, 0).transform().localPosition(), {0.5f, 0, 0.5f}, "scene item");

    // Equal counts are asserted first because the loop pairs record i with child i; one skipped
    // placement would shift all the later pairs.
    ASSERT_EQ(map->ModuleTrans->transform().childCount(), record.moduledatas_size());
    for (int i = 0; i < record.moduledatas_size(); ++i) {
        const rec::ItemInfor& m = record.moduledatas(i);
        const rec::MapItem* item = ModuleGroupConfig::GetMapItem(*map->ModuleGroupConfig, MapItemType::Model, m.moduleid());
        ASSERT_NE(item, nullptr);
        const engine::Transform& t = Child(map->ModuleTrans, i).transform();
        const std::string what = "module " + std::to_string(i);
        // The record holds the corner cell and GetAddPos the way from there to the centre. A 3x1x1
        // module at (4, 0, 6) with rot 1 would stand at (4.5, 0, 7.5).
        ExpectNear(t.localPosition(), static_cast<engine::Vector3>(ToVector3Int(m.pos())) + ItemInfor::GetAddPos(m, *item),
                   what);
        ExpectYaw(t.localRotation(), m.rot() * 90.0f, what);
    }

    // These fatal checks on object, renderer, mesh and texture come first because the texture
    // lambda below follows the same chain without testing it.
    for (const char* mesh : {"inplane", "outline"}) {
        engine::Transform* t = map->FloorTrans->transform().Find(mesh);
        ASSERT_NE(t, nullptr) << mesh;
        auto* r = t->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r && r->mesh()) << mesh;
        EXPECT_EQ(r->mesh()->name(), mesh);
        ASSERT_TRUE(r->sharedMaterial() && r->sharedMaterial()->mainTexture()) << mesh;
    }
    auto texture = [&](const char* name) {
        return map->FloorTrans->transform().Find(name)->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    };
    EXPECT_TRUE(texture("inplane")->repeat) << "the inner floor tiles its picture per cell";
    EXPECT_EQ(texture("outline")->width, 256) << "the outline draws from the packed atlas";

    EXPECT_EQ(map->GetTrapCount(), 0);
    EXPECT_TRUE(map->IsEnd) << "prepared, not started";
    // The actor position is the start cell's corner as recorded, without the half-cell shift that
    // the navigation probes use.
    ExpectNear(map->GetActorLoadPos(), static_cast<engine::Vector3>(ToVector3Int(record.startpos())), "start");

    ASSERT_TRUE(engine::NavMesh::Contains(map->NavInstance()));
    auto start = engine::NavMesh::SamplePosition(CellCentre(record.startpos()), 0.5f);
    ASSERT_TRUE(start.has_value()) << "the tagged ground is walkable";
    EXPECT_NEAR(start->y, 0, 0.3f);
    const rec::ItemInfor& box = record.moduledatas(0);
    // The reach of 0.3 is less than the 0.5 from a cell's centre to its edge, so a walkable
    // neighbour cannot answer for the blocked cell.
    EXPECT_FALSE(engine::NavMesh::SamplePosition(CellCentre(box.pos()), 0.3f).has_value()) << "a module blocks its cell";
    int holes = 0;
    for (int k = 0; k < record.floors_size(); ++k) {
        if (record.floors(k) >= 0) continue;
        ++holes;
        // Turns the array index back into a cell by undoing x * map_z + z. With map_z 3, element 5
        // gives x 1 and z 2, hence the point (1.5, 0, 2.5). The division must stay in whole
        // numbers until 0.5 is added.
        const engine::Vector3 hole{k / record.map_z() + 0.5f, 0, k % record.map_z() + 0.5f};
        EXPECT_FALSE(engine::NavMesh::SamplePosition(hole, 0.3f).has_value()) << "no walking where no floor is, cell " << k;
    }
    // Without at least one hole the loop above would pass without having tested anything.
    EXPECT_GT(holes, 0);
    EXPECT_FALSE(engine::NavMesh::SamplePosition({150, 0, 5}, 1).has_value()) << "outside the build bounds";
    // Only errors fail the test; lines of lower severity are tolerated here.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The chapters repeat layouts: a map built again from the same records shares the first one's
// outline atlas and navigation mesh, and still adds and removes the mesh as its own.
TEST_F(MapBuildTest, ARepeatedMapSharesItsAtlasAndNavigationMesh) {
    // Both maps stay alive together, so each holds its own registration while the data behind them
    // is shared.
    auto first = BuildShipped(1);
    auto again = BuildShipped(1);
    auto outline = [](const GameModuleMap& map) {
        const engine::Transform* t = map.FloorTrans->transform().Find("outline");
        return t->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    };
    ASSERT_TRUE(outline(*first));
    // These comparisons are about identity: the second map must refer to the very same texture and
    // navigation data, not to equal copies.
    EXPECT_EQ(outline(*again), outline(*first));
    ASSERT_TRUE(first->NavData() && !first->NavData()->empty());
    EXPECT_EQ(again->NavData(), first->NavData());
    // The registrations have to differ even though the data is one. If they were shared too,
    // ending the first map would take the walkable ground from under the second.
    EXPECT_NE(again->NavInstance(), first->NavInstance());
    first->StateEnd();
    EXPECT_FALSE(first->NavInstance().valid());
    EXPECT_TRUE(engine::NavMesh::Contains(again->NavInstance()));
    EXPECT_TRUE(engine::NavMesh::SamplePosition(CellCentre(again->ModuleMapData->startpos()), 0.5f));
}

// Walks both modes, each of their chapters and each map in those chapters. The module group is
// loaded once per chapter, and each map is dropped before the next is built.
TEST_F(MapBuildTest, EveryShippedMapOfEveryChapterBuilds) {
    engine::LogCapture log;
    for (int mode = 0; mode < 2; ++mode)
        for (int index = 0; index < GameModeConfig::GetIns().ChapterCount(mode); ++index) {
            auto chapter = Chapter(mode, index);
            ASSERT_TRUE(chapter);
            auto group = ModuleGroupConfig::Load(chapter->cubegroup());
            for (const std::string& name : chapter->maps()) {
                auto map = Build(group, ModuleMapData::Load(name));
                EXPECT_TRUE(map->NavInstance().valid()) << name;
                EXPECT_EQ(map->SceneTrans->transform().childCount(), 1) << name;
                EXPECT_TRUE(engine::NavMesh::SamplePosition(CellCentre(map->ModuleMapData->startpos()), 0.5f)) << name;
            }
        }
    // No log line of any level is allowed. Calling front() in the message is fine because gtest
    // evaluates the streamed text only when the check fails, and then the log is not empty.
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
}

TEST_F(MapBuildTest, BadPlacementsAndFloorItemsAreSkippedWithALogLine) {
    // All nine cells are floor, so when no floor meshes appear the cause is the floor item and not
    // an empty grid.
    const std::string floors = " map_x: 3 map_z: 3 floors: [0, 0, 0, 0, 0, 0, 0, 0, 0]";
    struct Case {
        const char* name;
        std::string group;  // module group text
        std::string map;    // map record text
        int modules;
        int scenes;
        int floorObjects;
        const char* logged;  // "" when nothing is logged
    } cases[] = {
        {"module index past the list", R"(modulelist { key: Model value: "module_box" })",
         "moduledatas { moduleid: 0 } moduledatas { moduleid: 4 }", 1, 0, 0, "module 4 skipped"},
        {"scene index past the list is no scene item", R"(modulelist { key: Scene value: "scene_normal1" })",
         "floorinfor { moduleid: 3 }", 0, 0, 0, ""},
        {"floor item missing from the catalogue", R"(modulelist { key: Floor value: "module_box" })", floors, 0, 0, 0,
         "no floor item; no floor meshes"},
        {"a floor item", R"(modulelist { key: Floor value: "floor_basic" })", floors, 0, 0, 2, ""},
    };
    // One bad entry must not stop the rest: in the first case module 0 is still placed although
    // module 4 has no name to select, which leaves one child.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto group = std::make_shared<const rec::ModuleGroupConfig>(ParseText<rec::ModuleGroupConfig>(c.group));
        auto map = Build(group, MapText(c.map));
        EXPECT_EQ(map->ModuleTrans->transform().childCount(), c.modules);
        EXPECT_EQ(map->SceneTrans->transform().childCount(), c.scenes);
        EXPECT_EQ(map->FloorTrans->transform().childCount(), c.floorObjects);
        // An empty expectation demands a fully silent build rather than leaving the log unchecked.
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().front().text);
        else
            EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
    }
}

// Here the name is found among the floor items but the entry carries model data, so the build has
// to notice the wrong content. In the table above the lookup already failed by name.
TEST_F(MapBuildTest, AFloorItemOfAnotherKindGivesNoFloorMeshes) {
    // A copy is extended and installed as a whole, which keeps the shipped entries available. The
    // fixture's Clean drops it again.
    rec::MapDataConfig catalogue = MapDataConfig::GetIns().Config();
    *catalogue.add_floordatas() = ParseText<rec::MapItem>(R"(resName: "module_box" mapItemType: Floor modelData {})");
    MapDataConfig::SetConfig(catalogue);
    engine::LogCapture log;
    auto group = std::make_shared<const rec::ModuleGroupConfig>(
        ParseText<rec::ModuleGroupConfig>(R"(modulelist { key: Floor value: "module_box" })"));
    auto map = Build(group, MapText("map_x: 2 map_z: 2 floors: [0, 0, 0, 0]"));
    EXPECT_EQ(map->FloorTrans->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains("is not a floor; no floor meshes"));
}

// A null record must still give a map whose start, step and end can be called in the usual order:
// the containers exist but stay empty, and no navigation mesh is registered.
TEST_F(MapBuildTest, MissingRecordsGiveAnEmptyMapThatRunsAndEnds) {
    engine::LogCapture log;
    auto map = Build(ShippedGroup(), nullptr);
    EXPECT_TRUE(log.Contains("no map record"));
    EXPECT_EQ(map->ModuleTrans->transform().childCount(), 0);
    EXPECT_FALSE(map->NavInstance().valid());
    map->StateStart();
    map->StateUpdate(1.0f / 30);
    // Without a record there are no switches, so a step asks the machine for nothing.
    EXPECT_TRUE(machine.calls.empty());
    map->StateEnd();
    // The reference reads as empty once its object has been destroyed, so this shows that the root
    // is gone even for a map without content.
    EXPECT_FALSE(map->MapRootTrans);
}

using MapTrapTest = MapFixture;

// The position is the recorded corner plus half the turned footprint. A 2x1 trap at (4, 0, 6) with
// rot 1 covers 1 by 2 cells, so it stands at (4 + 0.5, 0, 6 + 1). No map needs to be built for
// this.
TEST_F(MapTrapTest, ATrapStandsAtTheCentreOfItsTurnedFootprint) {
    struct Case {
        int sx, sz, rot;
        engine::Vector3 pos;
    } cases[] = {
        {2, 1, 1, {4.5f, 0, 7}},  // turned: the footprint is 1 x 2
        {2, 1, 0, {5, 0, 6.5f}},
        {2, 1, 2, {5, 0, 6.5f}},
        {2, 1, -1, {4.5f, 0, 7}},
        {3, 2, 3, {5, 0, 7.5f}},
    };
    for (const Case& c : cases) {
        // The height is 3 in each case, yet the expected y stays 0: traps stand on the ground and
        // are not centred vertically.
        auto item = ParseText<rec::MapItem>("size_x: " + std::to_string(c.sx) + " size_y: 3 size_z: " + std::to_string(c.sz));
        auto trap = ParseText<rec::TrapInfor>("pos { x: 4 y: 0 z: 6 } rot: " + std::to_string(c.rot));
        ExpectNear(GameModuleMap::TrapPosition(trap, item), c.pos, "size " + std::to_string(c.sx) + "x" +
                                                                    std::to_string(c.sz) + " rot " + std::to_string(c.rot));
    }
}

class MapTrapEntityTest : public MapFixture {
protected:
    void SetUp() override {
        // The base has to run first, because its Clean resets the catalogue and would discard an
        // item added before it.
        MapFixture::SetUp();
        // A trap item whose entity template is the core test cube.
        rec::MapDataConfig catalogue = MapDataConfig::GetIns().Config();
        *catalogue.add_trapdatas() =
            ParseText<rec::MapItem>(R"(resName: "coretest_entity" mapItemType: Trap size_x: 2 size_y: 1 size_z: 1 trapData {})");
        MapDataConfig::SetConfig(catalogue);
        group = std::make_shared<const rec::ModuleGroupConfig>(
            ParseText<rec::ModuleGroupConfig>(R"(modulelist { key: Trap value: "coretest_entity" })"));
    }
    // Lists a single trap name, so trapid 0 is valid and a higher id points past the end.
    std::shared_ptr<const rec::ModuleGroupConfig> group;
};

// Of three trap records the middle one selects no name and is skipped, which leaves two. The
// switch may fire only after both are gone, so it is checked with traps present and again without.
TEST_F(MapTrapEntityTest, TrapsAreEntitiesUnderTheTrapObjectAndCountDownAsTheyGo) {
    engine::LogCapture log;
    auto map = Build(group, MapText(R"(
        traps { trapid: 0 pos { x: 4 z: 6 } rot: 1 }
        traps { trapid: 3 pos { x: 1 z: 1 } }
        traps { trapid: 0 pos { x: 1 z: 1 } }
        switchActionDatas { switchtrigger { triggerType: 13 levelClearTrapTriggerData {} } actionindex: 1 })"));
    EXPECT_TRUE(log.Contains("trap 3 skipped"));
    ASSERT_EQ(map->GetTrapCount(), 2);
    GameEntity* trap = map->Traps()[0].Get();
    ASSERT_NE(trap, nullptr);
    const engine::Transform& t = trap->gameObject().transform();
    EXPECT_EQ(t.parent(), &map->TrapTrans->transform());
    ExpectNear(t.localPosition(), {4.5f, 0, 7}, "trap");
    ExpectYaw(t.localRotation(), 90, "trap");

    map->StateStart();
    map->StateUpdate(1.0f / 30);
    EXPECT_TRUE(machine.calls.empty()) << "traps remain";
    // The loop walks a copy of the list, so it stays valid even if a release changes the map's
    // own.
    for (const auto& ref : std::vector<engine::Ref<GameEntity>>(map->Traps())) ref->Release();
    map->StateUpdate(1.0f / 30);
    EXPECT_EQ(map->GetTrapCount(), 0);
    // Exactly one request is expected, carrying this map and the action index 1 taken from the
    // switch record.
    ASSERT_EQ(machine.calls.size(), 1u);
    EXPECT_EQ(machine.calls[0], std::make_pair(static_cast<StateBase*>(map.get()), 1));
}

TEST_F(MapTrapEntityTest, EndingAMapQueuesItsTrapsAndEmptiesTheList) {
    auto map = Build(group, MapText("traps { trapid: 0 pos { x: 4 z: 6 } }"));
    // A tracked reference is taken instead of a raw pointer, so that it can still be asked after
    // the end whether the trap exists.
    engine::Ref<GameEntity> trap = map->Traps().at(0);
    map->StateEnd();
    EXPECT_EQ(map->GetTrapCount(), 0);
    EXPECT_FALSE(trap) << "gone with the map root";
}

using MapStateTest = MapFixture;

// The two switch records carry different action indices, so the recorded number tells which of
// them fired. With both conditions met at once, the one listed first must win: noTraps followed by
// killAll gives 1, not 0.
TEST_F(MapStateTest, SwitchesReachTheMachineWithTheirActionIndex) {
    const std::string killAll = "switchActionDatas { switchtrigger { triggerType: 12 levelKillAllTriggerData {} } actionindex: 0 }";
    const std::string noTraps = "switchActionDatas { switchtrigger { triggerType: 13 levelClearTrapTriggerData {} } actionindex: 1 }";
    struct Case {
        const char* name;
        std::string map;
        int fired;  // -2 when nothing fires
    } cases[] = {
        {"no spawn entries: every monster is gone at once", killAll, 0},
        {"no traps: the clear-traps switch fires at once", noTraps, 1},
        {"the first switch that fires wins", noTraps + killAll, 1},
        {"no switches", "", -2},
    };
    Chapter(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine is shared by all cases; a call left from the previous one would break the
        // check made before the start.
        machine.calls.clear();
        auto map = Build(ShippedGroup(), MapText(c.map));
        // A step before StateStart must do nothing, even though the switch conditions already hold
        // in most of these cases.
        map->StateUpdate(1.0f / 30);
        EXPECT_TRUE(machine.calls.empty()) << "no switches before the start";
        map->StateStart();
        EXPECT_FALSE(map->IsEnd);
        // These records have no spawn entries, so starting the map creates no loader.
        EXPECT_EQ(map->Loader(), nullptr);
        map->StateUpdate(1.0f / 30);
        if (c.fired == -2) {
            EXPECT_TRUE(machine.calls.empty());
        } else {
            ASSERT_EQ(machine.calls.size(), 1u);
            EXPECT_EQ(machine.calls[0].first, map.get());
            EXPECT_EQ(machine.calls[0].second, c.fired);
        }
    }
}

// Counterpart to the maps without spawn entries: a shipped map gets a loader at the start, and a
// single short step already leaves spawns pending. Those keep the map from counting as clear, so
// no switch is asked for.
TEST_F(MapStateTest, StepsRunTheSpawnerUntilTheMapIsClear) {
    auto map = BuildShipped(0);
    map->StateStart();
    ASSERT_NE(map->Loader(), nullptr);
    EXPECT_FALSE(map->IsMonsterClear());
    map->StateUpdate(1.0f / 30);
    EXPECT_FALSE(map->Loader()->Loaders().empty()) << "the first wave fired into the empty map";
    EXPECT_TRUE(machine.calls.empty()) << "monsters are on their way";
}

TEST_F(MapStateTest, EndingTwiceRemovesOnlyThisMapsNavigationAndObjects) {
    auto first = BuildShipped(0);
    first->StateStart();
    first->StateUpdate(1.0f / 30);
    ASSERT_FALSE(first->Loader()->Loaders().empty());
    auto next = BuildShipped(1);  // prepared while the first still runs, as at a transition
    // Handle and root are copied before the end because the map gives up its own navigation handle
    // when it ends, and the checks below need the old values.
    const engine::NavMeshInstance firstNav = first->NavInstance();
    const engine::Ref<engine::SceneObject> firstRoot = first->MapRootTrans;

    // The second round must find the same state as the first: ending again may neither fail nor
    // touch what belongs to the next map.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("end " + std::to_string(i + 1));
        first->StateEnd();
        EXPECT_TRUE(first->IsEnd);
        EXPECT_FALSE(engine::NavMesh::Contains(firstNav));
        EXPECT_TRUE(engine::NavMesh::Contains(next->NavInstance()));
        EXPECT_FALSE(firstRoot);
        EXPECT_TRUE(next->MapRootTrans);
        EXPECT_EQ(first->TriggerCount(), 0u);
        EXPECT_TRUE(first->Loader()->Loaders().empty()) << "pending spawns dropped";
    }
    // Carries out the destruction that was queued by the end, then makes sure that the next map's
    // ground is still walkable.
    engine::World::Get().FlushDestroyed();
    EXPECT_TRUE(engine::NavMesh::SamplePosition(CellCentre(next->ModuleMapData->startpos()), 0.5f));
    first.reset();
    EXPECT_TRUE(engine::NavMesh::Contains(next->NavInstance())) << "dropping an ended map touches nothing";
}

// Without a StateEnd the destructor has to do the clean-up. Handle and root are copied out first,
// since the map can no longer be asked afterwards.
TEST_F(MapStateTest, DroppingAMapThatNeverEndedTakesItsNavigationAndObjectsAlong) {
    auto map = BuildShipped(0);
    const engine::NavMeshInstance nav = map->NavInstance();
    const engine::Ref<engine::SceneObject> root = map->MapRootTrans;
    map.reset();
    EXPECT_FALSE(engine::NavMesh::Contains(nav));
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace game::test
