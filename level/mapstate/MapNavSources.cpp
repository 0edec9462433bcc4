/*
 * Turns a map's object tree into a flat list of build sources for the navigation mesh. GetNavMesh
 * walks the scene, module and collider roots and appends to the caller's list; AddFloorHoles
 * appends blockers for empty floor cells in a call of its own. A GetNavMesh call with clear set
 * has to come first, since it would wipe holes added earlier. Scene tags give world-space sources
 * whatever worldTransforms says; only the module and collider boxes follow that flag.
 */
#include "level/mapstate/MapNavSources.h"

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "level/mapstate/MapNavSettings.h"
#include "level/mapstate/NavScoursTag.h"

namespace game {
namespace {

void AddSceneSources(std::vector<engine::NavMeshBuildSource>& sources, const engine::Transform& scene) {
    for (const NavScoursTag* tag : scene.gameObject().GetComponentsInChildren<NavScoursTag>())
        if (auto source = tag->GetNavSource()) sources.push_back(std::move(*source));
}

// Module boxes block their whole volume; their size is taken unscaled.
void AddModuleObstacles(std::vector<engine::NavMeshBuildSource>& sources, const engine::Transform& module,
                        bool worldTransforms) {
    for (const engine::BoxCollider* box : module.gameObject().GetComponentsInChildren<engine::BoxCollider>()) {
        if (worldTransforms)
            sources.push_back(engine::NavMeshBuildSource::Box(box->WorldCenter(), box->size(), box->transform().rotation(),
                                                              MapNavSettings::kNotWalkableArea));
        else
            sources.push_back(engine::NavMeshBuildSource::Box(box->transform().localPosition(), box->size(),
                                                              engine::Quaternion::identity(),
                                                              MapNavSettings::kNotWalkableArea));
    }
}

void AddColliderBoxes(std::vector<engine::NavMeshBuildSource>& sources, const engine::Transform& colliders,
                      int startLayer, bool worldTransforms, int defaultArea) {
    for (const engine::Transform* child : colliders.children()) {
        const engine::BoxCollider* box = child->gameObject().GetComponent<engine::BoxCollider>();
        // Children without a live box collider are passed over, and their own children are not
        // searched.
        if (!box || !box->IsAlive()) continue;
        const engine::Vector3 local = child->localPosition();
        const engine::Vector3 size = box->size();
        // Index of the highest cell layer the box fills, with layer n centred at y = n. A box of
        // height 3 at y = 1 gives 1 + 1.5 - 0.5 = 2, so with startLayer 0 it blocks; height 1 at y
        // = 0 gives 0 and keeps defaultArea. In the default rounding mode exact halves go to the
        // even layer.
        const int topLayer = static_cast<int>(std::nearbyint(local.y + size.y / 2 - 0.5f));
        const int area = topLayer > startLayer ? MapNavSettings::kNotWalkableArea : defaultArea;
        if (worldTransforms)
            sources.push_back(engine::NavMeshBuildSource::Box(colliders.TransformPoint(local), size, colliders.rotation(), area));
        else
            sources.push_back(engine::NavMeshBuildSource::Box(local, size, engine::Quaternion::identity(), area));
    }
}

}  // namespace

void MapNavSources::GetNavMesh(std::vector<engine::NavMeshBuildSource>& sources, const Roots& roots, int startLayer,
                               bool clear, bool worldTransforms, int defaultArea) {
    if (clear) sources.clear();
    if (roots.scene) AddSceneSources(sources, *roots.scene);
    if (roots.module) AddModuleObstacles(sources, *roots.module, worldTransforms);
    if (roots.collider) AddColliderBoxes(sources, *roots.collider, startLayer, worldTransforms, defaultArea);
}

void MapNavSources::AddFloorHoles(std::vector<engine::NavMeshBuildSource>& sources, const FloorGrid& grid,
                                  const engine::Transform& mapRoot) {
    // From below the ground's top to above it, so the blocking surface tops the column.
    constexpr float kHoleHeight = 1.0f;
    for (int x = 0; x < grid.sizeX(); ++x)
        for (int z = 0; z < grid.sizeZ(); ++z) {
            if (grid.GetCubesValue(x, 0, z) >= 0) continue;
            // Cell (3, 5) is centred at (3.5, 0, 5.5). With height 1 the box reaches from 0.5
            // below the map root's plane to 0.5 above it.
            const engine::Vector3 centre{static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f};
            sources.push_back(engine::NavMeshBuildSource::Box(mapRoot.TransformPoint(centre), {1, kHoleHeight, 1},
                                                              mapRoot.rotation(), MapNavSettings::kNotWalkableArea));
        }
}

}  // namespace game
