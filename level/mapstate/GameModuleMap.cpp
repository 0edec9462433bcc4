/*
 * Builds one playable map from its record and module group, runs it as a state and takes it down
 * again. The constructor creates the object tree, places scene, modules, floor and traps, and then
 * builds the navigation mesh from the result. StateStart adds monsters and switch triggers,
 * StateUpdate advances them, and StateEnd removes what was built. Placements that cannot be
 * resolved are skipped, so one bad entry does not stop the rest of the map. Floor atlases, tiling
 * pictures and navigation meshes are shared between maps through static caches.
 */
#include "level/mapstate/GameModuleMap.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "GameModeConfig.pb.h"
#include "PrefabData.pb.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "core/WVector3.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshBuildCache.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "level/floor/FloorGeometry.h"
#include "level/floor/ItemFootprint.h"
#include "level/mapstate/MapNavSettings.h"
#include "level/mapstate/MapNavSources.h"
#include "level/maps/FloorData.h"
#include "level/maps/ItemInfor.h"
#include "level/maps/MapItem.h"
#include "level/maps/ModuleGroupConfig.h"
#include "level/waves/MonsterLoader.h"

namespace game {
namespace {

// The class, which the map's member of the same name hides inside member functions.
using Groups = ModuleGroupConfig;

// A rot of 3 turns the item by 270 degrees; the value need not be brought into 0..3 first.
engine::Quaternion QuarterTurns(int rot) { return engine::Quaternion::Euler(0, static_cast<float>(rot) * 90.0f, 0); }

engine::SceneObject* CreateChild(const char* name, engine::SceneObject& parent) {
    return engine::SceneObject::CreateChild(name, parent.transform());
}

// Instantiates prefab under parent at a local pose (the instantiator takes a world pose).
engine::SceneObject* InstantiateLocal(const rec::PrefabData& prefab, engine::SceneObject& parent, engine::Vector3 localPos,
                                      engine::Quaternion localRot) {
    engine::Transform& p = parent.transform();
    engine::SceneObject* obj = engine::PrefabInstantiator::Instantiate(prefab, p.TransformPoint(localPos),
                                                                       p.rotation() * localRot, &p);
    // Sets the local pose again so it is exactly the requested one, free of rounding from the trip
    // through world space.
    obj->transform().SetLocalPosition(localPos);
    obj->transform().SetLocalRotation(localRot);
    return obj;
}

engine::MeshRenderer& RendererOf(engine::SceneObject& obj) {
    engine::MeshRenderer* r = obj.GetComponent<engine::MeshRenderer>();
    return r ? *r : *obj.AddComponent<engine::MeshRenderer>();
}

// The picture as one that tiles: the inner floor's coordinates run over whole cells. Copies are
// made once per picture and shared.
std::shared_ptr<const engine::Image> Tiling(std::shared_ptr<const engine::Image> image) {
    // A null picture, or one that already repeats, needs no copy and is handed back.
    if (!image || image->repeat) return image;
    // The source is held weakly and the copy strongly: an entry does not keep its source alive,
    // and its copy is dropped by the first later call that gets here after the source has gone.
    static std::vector<std::pair<std::weak_ptr<const engine::Image>, std::shared_ptr<const engine::Image>>> copies;
    std::erase_if(copies, [](const auto& c) { return c.first.expired(); });
    for (const auto& [source, copy] : copies)
        if (source.lock() == image) return copy;
    auto copy = std::make_shared<engine::Image>(*image);
    // Only the copy is changed, because the source picture may be shared with users that do not
    // want it to repeat.
    copy->repeat = true;
    copies.emplace_back(image, copy);
    return copy;
}

// The outline atlas of a floor item's pictures in a layout, composed once per pictures and layout
// and shared: the maps of a chapter share their floor item, and the outline layout depends only on
// the pictures' sizes.
std::shared_ptr<const engine::Image> Atlas(const FloorData::FloorTextures& textures, const engine::AtlasLayout& layout) {
    // One cached atlas with the key it was composed from. Pictures are compared by identity, not
    // by content, and the layout by its size and its slots.
    struct Composed {
        std::array<std::weak_ptr<const engine::Image>, 4> pictures;
        engine::AtlasLayout layout;
        std::shared_ptr<const engine::Image> atlas;
        bool Holds(const FloorData::FloorTextures& t, const engine::AtlasLayout& l) const {
            // The expired test is needed because a dead weak pointer locks to null and would
            // otherwise match a null texture.
            for (size_t i = 0; i < t.size(); ++i)
                if (pictures[i].expired() || pictures[i].lock() != t[i]) return false;
            auto same = [](const engine::AtlasSlot& a, const engine::AtlasSlot& b) {
                return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
            };
            return layout.width == l.width && layout.height == l.height &&
                   std::equal(layout.slots.begin(), layout.slots.end(), l.slots.begin(), l.slots.end(), same);
        }
    };
    static std::vector<Composed> composed;
    // An atlas is dropped as soon as one of its four pictures is gone, since no later request
    // could match it.
    std::erase_if(composed, [](const Composed& c) {
        return std::any_of(c.pictures.begin(), c.pictures.end(), [](const auto& p) { return p.expired(); });
    });
    for (const Composed& c : composed)
        if (c.Holds(textures, layout)) return c.atlas;
    std::shared_ptr<const engine::Image> atlas = engine::TextureAtlas::Compose(textures, layout);
    composed.push_back({{textures[0], textures[1], textures[2], textures[3]}, layout, atlas});
    return atlas;
}

// The chapters' maps repeat a few layouts; a repeat shares the mesh built first.
engine::NavMeshBuildCache& BuiltNavMeshes() {
    static engine::NavMeshBuildCache cache;
    return cache;
}

// Resets the reference after destroying the object, so a second call on the same reference does
// nothing. StateEnd and the destructor both rely on this.
void DestroyTree(engine::Ref<engine::SceneObject>& obj) {
    if (engine::SceneObject* o = obj.Get()) engine::Destroy(o);
    obj.Reset();
}

}  // namespace

// The tree is built before the records are checked, so the root and its five child groups exist
// even for an empty map. The navigation mesh must come last: it reads the placed scene and
// modules, and the floor grid that LoadMeshCube fills through LoadFloor.
GameModuleMap::GameModuleMap(engine::Ref<GameEntity> levelEntity, engine::Vector3 localPosition,
                             engine::Quaternion localRotation, std::shared_ptr<const rec::ModuleGroupConfig> group,
                             std::shared_ptr<const rec::ModuleMapData> map, int exp, IMachine* machine)
    : StateBase(levelEntity, machine), Exp(exp), ModuleMapData(std::move(map)), ModuleGroupConfig(std::move(group)) {
    BuildTree(levelEntity, localPosition, localRotation);
    if (!ModuleMapData || !ModuleGroupConfig) {
        engine::LogError(std::string("GameModuleMap: no ") + (ModuleMapData ? "module group" : "map record") +
                         "; the map stays empty");
        return;
    }
    LoadMeshCube();
    LoadTrap();
    UpdateNavMesh();
}

// Covers a map that is dropped without StateEnd; after StateEnd both calls find nothing left to
// do.
GameModuleMap::~GameModuleMap() {
    RemoveNavMesh();
    DestroyTree(MapRootTrans);
}

void GameModuleMap::BuildTree(engine::Ref<GameEntity> levelEntity, engine::Vector3 localPosition,
                              engine::Quaternion localRotation) {
    engine::SceneObject* root = nullptr;
    if (GameEntity* level = levelEntity.Get())
        root = engine::SceneObject::CreateChild("maproot", level->gameObject().transform());
    else
        root = engine::SceneObject::Create("maproot");
    // The pose is local: relative to the level entity when there is one, otherwise the root has no
    // parent and the pose is in world space.
    root->transform().SetLocalPosition(localPosition);
    root->transform().SetLocalRotation(localRotation);
    root->transform().SetLocalScale(engine::Vector3::one());
    MapRootTrans = root;
    FloorTrans = CreateChild("floor", *root);
    ModuleTrans = CreateChild("module", *root);
    TrapTrans = CreateChild("trap", *root);
    ColliderTrans = CreateChild("collider", *root);
    SceneTrans = CreateChild("scene", *root);
}

// Moves the item from its cell corner to the centre of its rotated footprint. An item of size (3,
// 1, 1) at cell (4, 0, 2) with rot 1 covers (1, 1, 3) cells, so it stands at (4.5, 0, 3.5).
void GameModuleMap::Place(const rec::MapItem& item, engine::Vector3Int cell, int rot, engine::SceneObject& parent) {
    std::shared_ptr<const rec::PrefabData> prefab = MapItem::GetModuleMapItem(item);
    if (!prefab) return;
    engine::Vector3 pos = static_cast<engine::Vector3>(cell) + ItemInfor::GetAddPos(rot, item);
    InstantiateLocal(*prefab, parent, pos, QuarterTurns(rot));
}

void GameModuleMap::LoadMeshCube() {
    const rec::ModuleMapData& map = *ModuleMapData;
    const rec::ModuleGroupConfig& group = *ModuleGroupConfig;
    if (map.has_floorinfor()) {
        const rec::ItemInfor& scene = map.floorinfor();
        // The list is fetched here to test the range quietly, since GetMapItem would log a warning
        // for an index outside it.
        const auto* scenes = Groups::GetList(group, MapItemType::Scene);
        // A scene index outside the group's list means "no scene item", not a fault.
        if (scenes && scene.moduleid() >= 0 && scene.moduleid() < scenes->size())
            if (const rec::MapItem* item = Groups::GetMapItem(group, MapItemType::Scene, scene.moduleid()))
                Place(*item, ToVector3Int(scene.pos()), scene.rot(), *SceneTrans);
    }
    for (const rec::ItemInfor& module : map.moduledatas()) {
        const rec::MapItem* item = Groups::GetMapItem(group, MapItemType::Model, module.moduleid());
        if (!item) {
            engine::LogWarning("GameModuleMap \"" + map.resname() + "\": module " + std::to_string(module.moduleid()) +
                               " skipped");
            continue;
        }
        Place(*item, ToVector3Int(module.pos()), module.rot(), *ModuleTrans);
    }
    LoadFloor();
}

// Draws the floor as up to two meshes, the inner area and the outline, each on its own copy of the
// floor prefab. It also leaves the grid that UpdateNavMesh needs.
void GameModuleMap::LoadFloor() {
    const rec::ModuleMapData& map = *ModuleMapData;
    if (map.floors_size() == 0) return;
    // Built before the floor item is looked up, so the navigation mesh still gets its holes when
    // the early returns below leave the floor undrawn.
    m_floorGrid = FloorGrid::Build(map.map_x(), map.map_z(),
                                   std::span<const int>(map.floors().data(), static_cast<size_t>(map.floors_size())),
                                   map.resname());
    // The floor item is the first name in the group's floor list, whatever the map.
    const rec::MapItem* item = Groups::GetMapItem(*ModuleGroupConfig, MapItemType::Floor, 0);
    if (!item) {
        engine::LogWarning("GameModuleMap \"" + map.resname() + "\": no floor item; no floor meshes");
        return;
    }
    if (!item->has_floordata()) {
        engine::LogWarning("GameModuleMap \"" + map.resname() + "\": floor item \"" + item->resname() +
                           "\" is not a floor; no floor meshes");
        return;
    }
    std::shared_ptr<const rec::PrefabData> prefab = MapItem::GetModuleMapItem(*item);
    if (!prefab) return;

    const FloorData::FloorTextures textures = FloorData::GetAllFloorTextures(item->floordata());
    std::vector<engine::AtlasSize> sizes;
    // The sizes keep the slot order of the textures, so that the layout and the later atlas agree
    // on which picture is which. Missing pictures are already replaced by a placeholder, so each
    // entry can be read.
    for (const auto& t : textures) sizes.push_back({t->width, t->height});
    const FloorGeometry geometry = FloorGeometry::Build(m_floorGrid, sizes);

    engine::SceneObject& floor = *FloorTrans;
    // Places a copy at the origin of the floor group with unit scale, overriding the scale the
    // prefab brings along.
    auto copy = [&](const char* name) {
        engine::SceneObject* obj = InstantiateLocal(*prefab, floor, {}, engine::Quaternion::identity());
        obj->SetName(name);
        obj->transform().SetLocalScale(engine::Vector3::one());
        return obj;
    };
    if (geometry.inplane) {
        engine::MeshRenderer& r = RendererOf(*copy(FloorGeometry::kInnerMeshName));
        r.SetMesh(FloorMesh::ToMesh(*geometry.inplane, FloorGeometry::kInnerMeshName));
        const std::shared_ptr<engine::Material>& material = r.material();
        // Swaps the prefab's own picture for a repeating one, because the inner mesh's texture
        // coordinates run past a single tile.
        material->SetMainTexture(Tiling(material->mainTexture()));
    }
    if (geometry.outline) {
        engine::MeshRenderer& r = RendererOf(*copy(FloorGeometry::kOutlineMeshName));
        // The layout comes from the same geometry as the outline mesh, so the mesh's coordinates
        // fit the composed picture. Build must supply the layout whenever it supplies an outline.
        r.material()->SetMainTexture(Atlas(textures, *geometry.atlas));
        r.SetMesh(FloorMesh::ToMesh(*geometry.outline, FloorGeometry::kOutlineMeshName));
    }
}

engine::Vector3Int GameModuleMap::GetSize(int quarterTurns, const rec::MapItem& item) {
    return ItemFootprint::GetSize(quarterTurns, {item.size_x(), item.size_y(), item.size_z()});
}

// Gives the centre of the trap's footprint on x and z. Clearing size.y keeps the trap at the
// height of its cell: size (2, 3, 1) at (5, 0, 5) with rot 0 gives (6, 0, 5.5).
engine::Vector3 GameModuleMap::TrapPosition(const rec::TrapInfor& trap, const rec::MapItem& item) {
    engine::Vector3Int size = GetSize(trap.rot(), item);
    size.y = 0;
    return static_cast<engine::Vector3>(ToVector3Int(trap.pos())) + static_cast<engine::Vector3>(size) * 0.5f;
}

// Unlike scene items and modules, traps are game entities, so they are tracked in m_traps and
// later removed through GameMain rather than only with the tree.
void GameModuleMap::LoadTrap() {
    m_traps.clear();
    engine::Transform& parent = TrapTrans->transform();
    for (const rec::TrapInfor& trap : ModuleMapData->traps()) {
        const rec::MapItem* item = Groups::GetMapItem(*ModuleGroupConfig, MapItemType::Trap, trap.trapid());
        if (!item) {
            engine::LogWarning("GameModuleMap \"" + ModuleMapData->resname() + "\": trap " + std::to_string(trap.trapid()) +
                               " skipped");
            continue;
        }
        const engine::Vector3 pos = TrapPosition(trap, *item);
        const engine::Quaternion rot = QuarterTurns(trap.rot());
        // Creation takes a world pose, so the local one is converted through the trap group's
        // transform.
        GameEntity* entity = GameEntity::CreatEntity(ResLoader::TrapPack, item->resname(), item->resname(),
                                                     parent.TransformPoint(pos), parent.rotation() * rot);
        if (!entity) continue;
        engine::Transform& t = entity->gameObject().transform();
        t.SetParent(&parent, true);
        // The local pose is written after the parent is set, because it only has its meaning
        // relative to that parent.
        t.SetLocalPosition(pos);
        t.SetLocalRotation(rot);
        t.SetLocalScale(engine::Vector3::one());
        m_traps.emplace_back(entity);
    }
}

// Gathers sources from the scene, module and collider groups, adds the holes of the floor grid,
// and builds or reuses a mesh. The trap group is not among the roots, so traps are not collected
// here.
void GameModuleMap::UpdateNavMesh() {
    MapNavSources::Roots roots{&SceneTrans->transform(), &ModuleTrans->transform(), &ColliderTrans->transform()};
    MapNavSources::GetNavMesh(m_Sources, roots, ModuleMapData->startpos().y(), true, true, MapNavSettings::kWalkableArea);
    MapNavSources::AddFloorHoles(m_Sources, m_floorGrid, MapRootTrans->transform());
    m_NavMesh = BuiltNavMeshes().Build(m_Sources, MapNavSettings::kBoundsCenter, MapNavSettings::kBoundsSize,
                                       MapNavSettings::Agent());
    const engine::Transform& root = MapRootTrans->transform();
    // The root's world pose is read once at this point, so the root must already stand where the
    // map will be played.
    m_navIns = engine::NavMesh::AddNavMeshData(m_NavMesh, root.position(), root.rotation());
}

// Clearing the handle makes a repeated call harmless, which matters because both StateEnd and the
// destructor call it.
void GameModuleMap::RemoveNavMesh() {
    if (m_navIns.valid()) engine::NavMesh::RemoveNavMeshData(m_navIns);
    m_navIns = {};
}

// Drops the former loader first, so each early return leaves the map without one, and
// IsMonsterClear then reports it as clear.
void GameModuleMap::LoadMonster() {
    m_monsterLoader.reset();
    if (!ModuleMapData || !ModuleGroupConfig || ModuleMapData->monsters_size() == 0) return;
    // The local shared pointer keeps the run data alive while the loader is being created from it.
    std::shared_ptr<GameData> run = GameMain::GetIns().ChooseGameData;
    if (!run || !run->GameLevelData) {
        engine::LogError("GameModuleMap \"" + ModuleMapData->resname() + "\": no chapter in the run; no monsters");
        return;
    }
    const rec::GameModeData* mode = GameModeConfig::GetIns().GetModeData(run->Data().levemode());
    if (!mode)
        engine::LogWarning("GameModuleMap: no game mode " + std::to_string(run->Data().levemode()) +
                           "; monsters spawn without effects");
    // An unknown mode yields a default effect record instead of stopping the spawn.
    const rec::MonsterLoaderData effects = mode ? mode->monsterloaderdata() : rec::MonsterLoaderData{};
    m_monsterLoader = MonsterLoader::LoadMonster(*ModuleMapData, *ModuleGroupConfig, *run->GameLevelData,
                                                 run->Data().levelindex(), effects);
}

// The constructor has already built the geometry and traps; only monsters and triggers are set up
// here. StateStart does not rebuild what StateEnd tore down, so a map that has ended needs a new
// object to be played again.
void GameModuleMap::StateStart() {
    IsEnd = false;
    engine::Log("map started: " + (ModuleMapData ? ModuleMapData->resname() : std::string("(none)")));
    LoadMonster();
    if (ModuleMapData)
        InitSwtichTrigger(ModuleMapData->switchactiondatas());
    else
        ClearSwitchTrigger();
}

// The switch check runs last, after the loader has advanced for this frame and references to
// vanished traps have been dropped.
void GameModuleMap::StateUpdate(float dt) {
    if (m_monsterLoader) m_monsterLoader->MonsterLoadUpdate(dt);
    // A reference tests false once its entity is gone, for instance after a trap was removed
    // during play.
    std::erase_if(m_traps, [](const engine::Ref<GameEntity>& t) { return !t; });
    StateSwitchCheck();
}

void GameModuleMap::ClearTrap() {
    for (const engine::Ref<GameEntity>& trap : m_traps) GameMain::GetIns().RemoveEntity(trap);
    m_traps.clear();
}

// Traps are removed through GameMain before the tree is destroyed, because their objects hang
// below its root. The loader itself is kept after ClearMonster, so IsMonsterClear can still ask
// it. IsEnd is set once all of this is done.
void GameModuleMap::StateEnd() {
    RemoveNavMesh();
    ClearTrap();
    if (m_monsterLoader) m_monsterLoader->ClearMonster();
    DestroyTree(MapRootTrans);
    ClearSwitchTrigger();
    IsEnd = true;
}

// No loader counts as clear, which covers maps without monsters as well as those where LoadMonster
// gave up.
bool GameModuleMap::IsMonsterClear() const { return !m_monsterLoader || m_monsterLoader->IsClear; }

// Returns the start cell's own coordinates, adding neither a half-cell offset nor the root's pose.
engine::Vector3 GameModuleMap::GetActorLoadPos() const {
    if (!ModuleMapData) return {};
    return static_cast<engine::Vector3>(ToVector3Int(ModuleMapData->startpos()));
}

}  // namespace game
