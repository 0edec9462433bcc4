#pragma once
// A chapter box was claimed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class LevelRewardChangeEvent : public EventData {
public:
    LevelRewardChangeEvent() : EventData(GameEvent::LevelRewardChange) {}
};

}  // namespace game
