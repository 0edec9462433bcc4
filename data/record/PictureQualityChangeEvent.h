#pragma once
// The picture quality setting changed.
#include "core/EventData.h"
#include "core/GameEvent.h"

namespace game {

class PictureQualityChangeEvent : public EventData {
public:
    PictureQualityChangeEvent() : EventData(GameEvent::PictureQualityChange) {}
};

}  // namespace game
