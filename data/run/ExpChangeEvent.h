#pragma once
// The player experience or level changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class ExpChangeEvent : public EventData {
public:
    ExpChangeEvent() : EventData(GameEvent::ExpChange) {}
};

}  // namespace game
