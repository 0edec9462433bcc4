#pragma once
// Where an item can be earned.
namespace game {

enum class JumpType : int { Level = 0, DailyTask = 1, Achievement = 2, Shop = 3 };

}  // namespace game
