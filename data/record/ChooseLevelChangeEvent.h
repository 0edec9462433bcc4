#pragma once
// A chapter was chosen.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class ChooseLevelChangeEvent : public EventData {
public:
    ChooseLevelChangeEvent() : EventData(GameEvent::ChooseLevelChange) {}
};

}  // namespace game
