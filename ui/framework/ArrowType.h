#pragma once
// The kinds of guide arrows of a run.
namespace game {

enum class ArrowType : int {
    TargetArr = 0,   // toward the map's goal
    MonsterArr = 1,  // toward the nearest monster
};

}  // namespace game
