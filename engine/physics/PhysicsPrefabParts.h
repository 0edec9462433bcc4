#pragma once
// The prefab part handlers of this module: "colliders" (box and sphere colliders of a node) and
// "body" (its Rigidbody), and the layer-name resolver. Call once at start-up, before templates are
// instantiated.
#include <string>

#include "engine/physics/PhysicMaterial.h"

namespace engine {

void RegisterPhysicsPrefabParts();

// Surface values a collider part names by its material field. A name without an entry logs and
// gives the default material.
void RegisterPhysicMaterial(const std::string& name, const PhysicMaterial& material);

}  // namespace engine
