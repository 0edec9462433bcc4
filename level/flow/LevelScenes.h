#pragma once
// The chapter scenes "level1", "level2" and "level3": the camera rig, the game camera following
// it, the run screens' manager, and the GamePlay object that starts the level of the chosen run.
namespace game {

void RegisterLevelScenes();

}  // namespace game
