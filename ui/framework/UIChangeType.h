#pragma once
// What an animation list entry would change on its target.
namespace game {

enum class UIChangeType : int {
    Move = 0,
    Scale = 1,
    Rotate = 2,
};

}  // namespace game
