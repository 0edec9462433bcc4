#pragma once
// Registration of the buff screens: the level-up choice (three reels and a re-roll video), the
// start choice (two reels and a take-two video), the buff detail popup, and their components.
namespace game {

void RegisterBuffScreens();

}  // namespace game
