#pragma once
// Registers the player data's component classes by name (the red point of screen templates).
namespace game {

void RegisterDataComponents();

}  // namespace game
