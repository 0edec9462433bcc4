#pragma once
// Registers the screen framework's component classes by name (engine::ComponentRegistry).
namespace game {

void RegisterUiFrameworkComponents();

}  // namespace game
