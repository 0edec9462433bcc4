#pragma once
// The start-up component of a chapter scene. Its camera rig and game camera are set in the scene
// before the object is activated; on creation it hands them to the game root and starts the
// level of the run (GameMain::ChooseGameData): the chapter record, the chapter's music, and the
// level entity "levle" with its GameLevel.
#include "GameLevelData.pb.h"
#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "level/flow/GameLevel.h"

namespace game {

class GamePlay : public engine::Component {
public:
    // --- Scene settings ---
    engine::Ref<CameraTargets> cameraTargets;
    engine::Ref<GameCamera> cam;

    // The level it created; null without a run or a chapter record (logged).
    engine::Ref<game::GameLevel> GameLevel;

    void Awake() override;
    // Clears input and commands, loads the run's chapter into the run, plays its music and
    // creates and starts the level.
    void InitGame();

    // What every level scene's start-up does with its camera rig and camera: hands them to the
    // game root.
    static void SetCameras(engine::Ref<CameraTargets> rig, engine::Ref<GameCamera> camera);
    // Plays the level record's music and creates and starts the level entity "levle" with it;
    // null when the level component cannot be made.
    static engine::Ref<game::GameLevel> StartLevel(const rec::GameLevelData& level);
    // Forgets the input values and commands of every group.
    static void ClearInput();
};

}  // namespace game
