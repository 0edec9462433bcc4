#pragma once
// The start-up component of the tutorial level (scene "tutorial"). Like a chapter scene's start-up
// it hands its camera rig and camera to the game root and starts a level, but it builds the run
// itself (chapter group 0, map 0) from the tutorial's level record, and reports the tutorial
// level's start to analytics. Entering the scene again (the game was closed during the lesson)
// builds a fresh run.
#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "level/flow/GameLevel.h"

namespace game {

class TutorialPlay : public engine::Component {
public:
    static constexpr const char* kScene = "tutorial";

    // --- Scene settings ---
    engine::Ref<CameraTargets> cameraTargets;
    engine::Ref<GameCamera> cam;

    // The level it created; null without a tutorial record (logged).
    engine::Ref<game::GameLevel> GameLevel;

    void Awake() override;
    void InitGame();

    // Registers the scene "tutorial".
    static void RegisterScene();
};

}  // namespace game
