#pragma once
// Asks the scene's screen manager to open a screen. Execute it at once on the event bus
// (GameEventSystem::ExecuteEvent) and the screen is open before the call returns.
#include "core/EventData.h"
#include "core/GameEvent.h"
#include "ui/framework/UIAddType.h"
#include "ui/framework/UIType.h"

namespace game {

class UIAddEvent : public EventData {
public:
    UIAddEvent(game::UIType type, game::UIAddType addType)
        : EventData(GameEvent::UIAdd), UIType(type), UIAddType(addType) {}

    game::UIType UIType;
    game::UIAddType UIAddType;
};

}  // namespace game
