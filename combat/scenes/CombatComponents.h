#pragma once
// Registers the combat component classes by their kind names, and the action effects this
// library plays. Called once by the program (and harmlessly again).
namespace game {

void RegisterCombatComponents();

}  // namespace game
