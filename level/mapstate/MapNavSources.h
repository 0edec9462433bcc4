#pragma once
// Collects the navigation build sources of one map from its object tree: the tagged ground of
// its scene item, every module box as an obstacle, and the boxes placed directly under its
// collider object. Stateless; the map owns the list it fills.
#include <vector>

#include "engine/nav/NavMeshBuildSource.h"
#include "engine/object/Transform.h"
#include "level/floor/FloorGrid.h"

namespace game {

class MapNavSources {
public:
    // The map's three source roots; a null root contributes nothing.
    struct Roots {
        const engine::Transform* scene = nullptr;
        const engine::Transform* module = nullptr;
        const engine::Transform* collider = nullptr;
    };

    // Appends, in this order: every NavScoursTag's source under roots.scene (depth first); a
    // not-walkable box of each box collider's size under roots.module; a box of each direct child
    // of roots.collider that has a box collider, not walkable when its top cell layer lies above
    // startLayer and of defaultArea otherwise. With worldTransforms the boxes are placed in world
    // space (scale 1), else at their objects' local positions without rotation. With clear the
    // list is emptied first.
    static void GetNavMesh(std::vector<engine::NavMeshBuildSource>& sources, const Roots& roots, int startLayer,
                           bool clear, bool worldTransforms, int defaultArea);
    // Appends a not-walkable box over each empty cell of the grid's first layer, placed in the
    // world under mapRoot (cell (x, z) spans x..x+1, z..z+1 there). The ground under a map is one
    // slab, so without these the hero and the monsters would walk where no floor is drawn.
    static void AddFloorHoles(std::vector<engine::NavMeshBuildSource>& sources, const FloorGrid& grid,
                              const engine::Transform& mapRoot);
};

}  // namespace game
