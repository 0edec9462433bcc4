#pragma once
// How a screen is opened: Change replaces the whole stack, Push goes on top of it.
namespace game {

enum class UIAddType : int {
    Change = 0,
    Push = 1,
};

}  // namespace game
