#pragma once
// Registers the wave component class by its kind name, so entities can be given it through the
// component registry. Called once by the program (and harmlessly again).
namespace game {

void RegisterLevelWaveComponents();

}  // namespace game
