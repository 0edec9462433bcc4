#pragma once
// The prefab part handlers of this module: "mesh" (a mesh renderer with a primitive), "material",
// "particles", "trail" and "light". Call once at start-up, before templates are instantiated.
namespace engine {

void RegisterRenderPrefabParts();

}  // namespace engine
