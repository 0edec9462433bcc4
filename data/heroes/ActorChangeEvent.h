#pragma once
// The chosen hero changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class ActorChangeEvent : public EventData {
public:
    ActorChangeEvent() : EventData(GameEvent::ActorChange) {}
};

}  // namespace game
