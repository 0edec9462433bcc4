/*
 * Forwards to the current screen manager, which is looked up anew in each call and checked for
 * null, while PushByEvent goes through GameMain's event system and leaves the manager itself
 * alone.
 */
#include "level/flow/LevelScreens.h"

#include "core/GameMain.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"

namespace game {

bool LevelScreens::TopIs(UIType type) {
    UIManager* ui = UIManager::Ins.Get();
    return ui && ui->GetTopUIRes().uitype == type;
}

void LevelScreens::Push(UIType type) {
    if (UIManager* ui = UIManager::Ins.Get()) ui->AddUI(UIAddEvent(type, UIAddType::Push));
}

void LevelScreens::PushByEvent(UIType type) {
    UIAddEvent add(type, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
}

UIRes LevelScreens::TopmostOfType(UIType type) {
    UIManager* ui = UIManager::Ins.Get();
    return ui ? ui->GetUIResByTypeLast(type) : UIRes{};
}

}  // namespace game
