#pragma once
namespace game {

// Registers the runtime core's component classes by name (templates and prefabs name them).
void RegisterCoreComponents();

}  // namespace game
