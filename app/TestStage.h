#pragma once
// What a test scene needs to be looked at in a window: a camera looking down at the origin, a
// sun and, unless the scene brought one, a checkered floor. Added after a scene loads when the scene brought no camera itself.
namespace game {

void BuildCheckeredFloor(int tiles, float tileSize);
// Installs the scene-load hook that adds the stage.
void InstallTestStage();

}  // namespace game
