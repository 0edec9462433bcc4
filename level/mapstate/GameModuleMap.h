#pragma once
// One playable map of a chapter, as a state of the level machine. Construction builds the whole
// map under a "maproot" object of the level entity: the scene item and the modules, the two floor
// meshes, the traps and the navigation mesh. Starting it creates its monster spawner and its
// switch triggers; each logic step runs the spawner and the switches; ending it removes what it
// made. The map owns its spawner and its navigation data; scene objects belong to the scene and
// are held by weak handles.
#include <memory>
#include <vector>

#include "ModuleGroupConfig.pb.h"
#include "ModuleMapData.pb.h"
#include "combat/actors/IMapState.h"
#include "combat/actors/StateBase.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "level/floor/FloorGrid.h"

namespace rec {
class MapItem;
}

namespace game {

class GameEntity;
class MonsterLoader;

class GameModuleMap : public StateBase, public IMapState {
public:
    // Builds the map (see the header comment). levelEntity's object becomes the parent of the map
    // root; without one the root is a top-level object. A missing group or map record is logged
    // and gives an empty tree. Experience is granted by the level when the map is left.
    GameModuleMap(engine::Ref<GameEntity> levelEntity, engine::Vector3 localPosition, engine::Quaternion localRotation,
                  std::shared_ptr<const rec::ModuleGroupConfig> group, std::shared_ptr<const rec::ModuleMapData> map,
                  int exp, IMachine* machine);
    // Removes the navigation data and the object tree if the map was never ended.
    ~GameModuleMap() override;

    // --- State ---
    // Creates the spawner from the run's chapter, map index and mode (none without spawn entries)
    // and the switch triggers of the map record.
    void StateStart() override;
    // Steps the spawner, forgets traps that are gone, then polls the switches, which may end this
    // state through the machine: nothing of the map is touched after the poll.
    void StateUpdate(float dt) override;
    // Removes this map's navigation data, its traps, its monsters and its object tree, and drops
    // the switches. Ending an ended map does nothing harmful.
    void StateEnd() override;

    // --- Level queries ---
    bool IsMonsterClear() const override;
    int GetTrapCount() const override { return static_cast<int>(m_traps.size()); }
    // The hero's start: the record's start cell as a point, without offset.
    engine::Vector3 GetActorLoadPos() const;
    // The handle of the navigation data this map added; invalid once the map ended.
    engine::NavMeshInstance NavInstance() const { return m_navIns; }
    // The navigation data built for this map (shared with maps built from the same sources).
    const std::shared_ptr<const engine::NavMeshData>& NavData() const { return m_NavMesh; }
    const MonsterLoader* Loader() const { return m_monsterLoader.get(); }
    const std::vector<engine::Ref<GameEntity>>& Traps() const { return m_traps; }
    const std::vector<engine::NavMeshBuildSource>& Sources() const { return m_Sources; }

    // --- Placement maths ---
    // The item's footprint in cells after quarterTurns turns about y.
    static engine::Vector3Int GetSize(int quarterTurns, const rec::MapItem& item);
    // Where a trap stands in the map: its cell plus half its turned footprint on x and z.
    static engine::Vector3 TrapPosition(const rec::TrapInfor& trap, const rec::MapItem& item);

    int Exp = 0;
    std::shared_ptr<const rec::ModuleMapData> ModuleMapData;
    std::shared_ptr<const rec::ModuleGroupConfig> ModuleGroupConfig;
    engine::Ref<engine::SceneObject> MapRootTrans;
    engine::Ref<engine::SceneObject> FloorTrans;
    engine::Ref<engine::SceneObject> ModuleTrans;
    engine::Ref<engine::SceneObject> TrapTrans;
    engine::Ref<engine::SceneObject> ColliderTrans;
    engine::Ref<engine::SceneObject> SceneTrans;

private:
    void BuildTree(engine::Ref<GameEntity> levelEntity, engine::Vector3 localPosition, engine::Quaternion localRotation);
    void LoadMeshCube();
    void LoadFloor();
    void LoadTrap();
    void UpdateNavMesh();
    void LoadMonster();
    void ClearTrap();
    void RemoveNavMesh();
    // Instantiates the item's template under parent at the placement's cell and turns.
    void Place(const rec::MapItem& item, engine::Vector3Int cell, int rot, engine::SceneObject& parent);

    std::unique_ptr<MonsterLoader> m_monsterLoader;
    std::vector<engine::Ref<GameEntity>> m_traps;
    FloorGrid m_floorGrid;  // the map's floor cells, read by the floor meshes and the navigation holes
    std::vector<engine::NavMeshBuildSource> m_Sources;
    std::shared_ptr<const engine::NavMeshData> m_NavMesh;
    engine::NavMeshInstance m_navIns;
};

}  // namespace game
