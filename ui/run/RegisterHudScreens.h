#pragma once
// Registers the run HUD: its screen template (UIGamePlay) and the pause screen it opens, their
// component classes by name, and the level flow's HUD refresh.
namespace game {

void RegisterHudScreens();

}  // namespace game
