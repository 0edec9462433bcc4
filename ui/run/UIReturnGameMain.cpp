/*
 * Clears the run's data and ends the movement tutorial before asking the game root to load the
 * lobby scene.
 */
#include "ui/run/UIReturnGameMain.h"

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "ui/framework/UIManager.h"
#include "ui/run/UIGameFinishAnimation.h"

namespace game {

void UIReturnGameMain::OnClickReturnGamemainBtn() {
    GameData::Clear();
    UIGameFinishAnimation::FinishMoveTutorial();
    GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
}

}  // namespace game
