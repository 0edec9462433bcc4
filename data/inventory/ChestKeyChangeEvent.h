#pragma once
// Chest keys changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class ChestKeyChangeEvent : public EventData {
public:
    ChestKeyChangeEvent() : EventData(GameEvent::ChestKeyChange) {}
};

}  // namespace game
