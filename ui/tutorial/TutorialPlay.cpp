/*
 * Starts the tutorial level when its scene wakes: the cameras are handed over first, then the run
 * is built, then the start is reported. InitGame publishes a fresh GameData through GameMain
 * before it asks GamePlay to start the level, so code that looks up the chosen run during the
 * start finds this one.
 */
#include "ui/tutorial/TutorialPlay.h"

#include <memory>

#include "core/GameMain.h"
#include "data/record/GameModeConfig.h"
#include "data/run/GameData.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "level/flow/GamePlay.h"
#include "level/flow/LevelScenes.h"
#include "online/TrackingManager.h"

namespace game {

void TutorialPlay::Awake() {
    GamePlay::SetCameras(cameraTargets, cam);
    InitGame();
    TrackingManager::GetIns().StartTutorialLevel();
}

void TutorialPlay::InitGame() {
    GamePlay::ClearInput();
    std::shared_ptr<const rec::GameLevelData> level = GameModeConfig::GetIns().GetTutorialData();
    auto run = std::make_shared<GameData>();
    run->Data().set_levelgroup(0);
    run->Data().set_levelindex(0);
    run->GameLevelData = level;
    // The run is published even without a record; its GameLevelData is then null and GameLevel
    // stays unset.
    GameMain::GetIns().ChooseGameData = run;
    if (!level) {
        engine::LogError("TutorialPlay: no tutorial level record; the level does not start");
        return;
    }
    GameLevel = GamePlay::StartLevel(*level);
}

void TutorialPlay::RegisterScene() {
    engine::SceneManager::Get().Register(kScene, [] {
        BuildLevelScene("TutorialPlay", [](engine::SceneObject& obj, CameraTargets& rig, GameCamera& camera) {
            auto* play = obj.AddComponent<TutorialPlay>();
            play->cameraTargets = &rig;
            play->cam = &camera;
        });
    });
}

}  // namespace game
