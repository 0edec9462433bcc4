#pragma once
// Player commands and their two states.
namespace game {

enum class CommandType : int { Move = 0, Shoot = 1, Skill_1 = 2, Skill_2 = 3 };
enum class CommandState : int { Open = 0, Close = 1 };

inline constexpr int kCommandTypeCount = 4;

}  // namespace game
