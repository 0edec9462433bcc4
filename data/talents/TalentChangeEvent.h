#pragma once
// A talent or its rune changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class TalentChangeEvent : public EventData {
public:
    TalentChangeEvent() : EventData(GameEvent::TalentChange) {}
};

}  // namespace game
