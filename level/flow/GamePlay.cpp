/*
 * Starts a chapter scene: Awake hands the cameras to the game root, then InitGame clears input,
 * resolves the chosen run to its chapter record and passes that to StartLevel, which creates and
 * starts the level. Without a run or a record it stops early and no level is created.
 */
#include "level/flow/GamePlay.h"

#include <string>

#include "ComData.pb.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/GameSound.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "engine/log/Log.h"

namespace game {

void GamePlay::Awake() {
    // The cameras go first, so whatever the level starts can already find them on the root.
    SetCameras(cameraTargets, cam);
    InitGame();
}

void GamePlay::SetCameras(engine::Ref<CameraTargets> rig, engine::Ref<GameCamera> camera) {
    GameMain& root = GameMain::GetIns();
    root.cameraTargets = rig;
    root.gameCamera = camera;
}

void GamePlay::ClearInput() {
    GameMain& root = GameMain::GetIns();
    root.GetGameInputSystem().ClearInputVallue();
    root.GetCommandSystem().CommandClear();
}

void GamePlay::InitGame() {
    ClearInput();
    std::shared_ptr<GameData> run = GameMain::GetIns().ChooseGameData;
    if (!run) {
        engine::LogError("GamePlay: no run chosen; the level does not start");
        return;
    }
    const int mode = run->Data().levemode();
    const int chapter = run->Data().levelgroup();
    std::shared_ptr<const rec::GameLevelData> level = GameModeConfig::GetIns().GetLevelData(mode, chapter);
    // Stored before the null test, so a failed lookup also replaces the chapter the run held
    // before.
    run->GameLevelData = level;
    if (!level) {
        engine::LogError("GamePlay: no chapter record for mode " + std::to_string(mode) + " chapter " +
                         std::to_string(chapter) + "; the level does not start");
        return;
    }
    GameLevel = StartLevel(*level);
}

engine::Ref<game::GameLevel> GamePlay::StartLevel(const rec::GameLevelData& level) {
    if (GameSound::Clip music = GameSound::LoadClip(level.bgm())) GameSound::GetIns().PlayMusic(std::move(music));
    GameEntity* entity = GameEntity::CreatEmptyGameEntity("levle");
    rec::ComData record;
    *record.mutable_gameleveldata() = level;
    // Inside this class the plain name GameLevel means the data member, so the class keyword is
    // needed to name the type.
    auto* com = dynamic_cast<class GameLevel*>(GameEntity::CreatGameCom(*entity, GameComType::GameLevel, &record));
    if (!com) return {};
    com->GameComStart();
    return com;
}

}  // namespace game
