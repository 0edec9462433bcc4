#pragma once
// The monster AI as the switch triggers see it: its current target and its ranges.
#include "engine/object/Ref.h"

namespace game {

class GameEntity;

class IAiTarget {
public:
    virtual ~IAiTarget() = default;
    // Chooses and remembers a target; null when there is none.
    virtual engine::Ref<GameEntity> GetTarget() = 0;
    virtual float AttackRange() const = 0;
    virtual float WarningRange() const = 0;
    virtual float AttackDelay() const = 0;  // seconds
};

}  // namespace game
