#pragma once
// Owned or worn equipment changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class EquipChangeEvent : public EventData {
public:
    EquipChangeEvent() : EventData(GameEvent::EquipChange) {}
};

}  // namespace game
