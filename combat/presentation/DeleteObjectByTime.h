#pragma once
// A behaviour of object templates: its object destroys itself deletetime seconds (scaled time)
// after it starts. The delay is read at Start, so whoever creates the object may still set it.
#include "engine/object/Component.h"

namespace game {

class DeleteObjectByTime : public engine::Component {
public:
    float deletetime = 0;  // seconds; 0 or less destroys the object at the end of its first frame

    void Start() override;
};

}  // namespace game
