#pragma once
// The equipment or weapon levelling materials changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class EquipPlusMaterialChangeEvent : public EventData {
public:
    EquipPlusMaterialChangeEvent() : EventData(GameEvent::EquipPlusMaterialChange) {}
};

}  // namespace game
