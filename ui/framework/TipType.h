#pragma once
// The kinds of tip cards the run HUD announces.
namespace game {

enum class TipType : int {
    Item = 0,
    Buff = 1,
    Level = 2,
};

}  // namespace game
