#pragma once
// The prefab part handler of this module: a node's "animator" names a controller, which is loaded
// and given to an Animator on that node. Call once at start-up.
namespace engine {

void RegisterAnimPrefabParts();

}  // namespace engine
