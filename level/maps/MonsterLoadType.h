#pragma once
// How the monsters of a spawn entry appear; the numbers are those of the records.
namespace game {

enum class MonsterLoadType : int {
    TransIn = 0,  // a warning on the ground and a transfer effect first
    Stand = 1,    // placed at once
};

}  // namespace game
