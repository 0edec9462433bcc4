#pragma once
// Registers the loot component class by its kind name, so entities can be given it through the
// component registry. Called once by the program (and harmlessly again).
namespace game {

void RegisterLevelLootComponents();

}  // namespace game
