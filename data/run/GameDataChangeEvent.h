#pragma once
// The run data changed at a map switch; executed at once rather than queued.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class GameDataChangeEvent : public EventData {
public:
    GameDataChangeEvent() : EventData(GameEvent::GameDataChange) {}
};

}  // namespace game
