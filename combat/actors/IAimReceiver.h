#pragma once
// The aim component as the skill machine sees it: a skill started from outside hands it the
// direction it was started with.
#include "engine/math/Vector3.h"

namespace game {

class IAimReceiver {
public:
    virtual ~IAimReceiver() = default;
    virtual void SetDir(engine::Vector3 dir) = 0;
};

}  // namespace game
