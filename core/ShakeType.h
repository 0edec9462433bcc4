#pragma once
namespace game {

// How a camera shake evolves: none, decaying, or sustained.
enum class ShakeType : int { Null = 0, Damping = 1, Hold = 2 };

}  // namespace game
