#pragma once
// Registers the component classes of the map state with engine::ComponentRegistry, so object
// templates can name them. Call once at start-up.
namespace game {

void RegisterLevelMapComponents();

}  // namespace game
