/*
 * Answers the two buttons of the resume offer. Continue reads the snapshot, checks that its scene
 * exists and hands the run to GameMain; declining deletes it. Both end in a scene load.
 */
#include "ui/run/UILastGame.h"

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"

namespace game {

void UILastGame::OnContinueBtnClick() {
    GameMain& root = GameMain::GetIns();
    // Read again on the click; without a snapshot there is nothing to delete, only the lobby to
    // load.
    std::shared_ptr<GameData> run = GameData::GetGameData();
    if (!run) {
        root.LoadingToScene(UIManager::kLobbyScene);
        return;
    }
    // The file decides which scene loads, so it may only name a configured chapter this build can
    // load.
    const std::string scene = run->GameScene();
    if (!engine::SceneManager::Get().Has(scene)) {
        engine::LogWarning("UILastGame: the run snapshot names no known chapter scene (\"" + scene + "\", mode " +
                           std::to_string(run->Data().levemode()) + ", chapter " +
                           std::to_string(run->Data().levelgroup()) + "); it is deleted");
        GameData::Clear();
        root.LoadingToScene(UIManager::kLobbyScene);
        return;
    }
    // Set before the load starts, so the chapter scene finds the resumed run there.
    root.ChooseGameData = run;
    root.LoadingToScene(scene);
}

void UILastGame::OnNotContinueBtnClick() {
    GameData::Clear();
    GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
}

}  // namespace game
