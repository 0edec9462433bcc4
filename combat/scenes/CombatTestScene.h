#pragma once
// The scene "combattest": a hero built from its template holds its melee command until the
// monster in front of it dies, and the log tells the fight.
namespace game {

void RegisterCombatTestScene();

}  // namespace game
