#pragma once
// The chapter scenes "level1", "level2" and "level3": the camera rig, the game camera following
// it, the run screens' manager, and the GamePlay object that starts the level of the chosen run.
// Other level scenes (the tutorial level) are built the same way with their own start-up.
#include <functional>

#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/object/SceneObject.h"

namespace game {

void RegisterLevelScenes();

// Adds the start-up component to the inactive start-up object; it is activated afterwards.
using LevelStarter = std::function<void(engine::SceneObject& obj, CameraTargets& rig, GameCamera& cam)>;
// Builds a level scene: the rig, the following camera, the run screens' manager and the
// start-up object named name.
void BuildLevelScene(const char* name, const LevelStarter& addStarter);

}  // namespace game
