#pragma once
// Monster ranks; they choose drops, energy and the loot scatter radius.
namespace game {

enum class MonsterPower : int { Monster1 = 0, Monster2 = 1, Elite = 2, Boss = 3, BigBoss = 4, Summon = 5 };

}  // namespace game
