/*
 * Turns a tap on a mail row into a Push event for the content popup.
 */
#include "ui/meta/idle/UIEmailItem.h"

#include "core/GameMain.h"
#include "ui/framework/UIAddEvent.h"

namespace game {

void UIEmailItem::OnClickItem() {
    UIAddEvent ev(UIType::UIEmailRewardContent, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
}

}  // namespace game
