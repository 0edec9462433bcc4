#pragma once
// The actor body as a hit sees it: a knock-back push that decays with a drag.
#include "engine/math/Vector3.h"

namespace game {

class IBodyPush {
public:
    virtual ~IBodyPush() = default;
    // Adds a push of vp (divided by the body's mass) that loses drag x itself per second.
    virtual void AddVector(engine::Vector3 vp, float drag) = 0;
};

}  // namespace game
