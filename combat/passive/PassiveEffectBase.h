#pragma once
// Base of the periodic passives an actor gains from its talent attributes. A passive belongs to
// its actor's PassiveEffect, which keeps it across attribute rebuilds (so its timer carries on)
// and drops it when the attribute is no longer above 0. Timers count logic-step time.
#include <memory>

#include "combat/tables/AttType.h"

namespace game {

class GameEntity;

class PassiveEffectBase {
public:
    virtual ~PassiveEffectBase() = default;
    // Once, right after the passive is made: takes what it needs from the entity.
    virtual void Init(GameEntity&) {}
    // Every logic step with the step time.
    virtual void Update(float) {}

    // The passive of that attribute type, initialised on the entity; null for any other type.
    static std::shared_ptr<PassiveEffectBase> Creat(AttType type, GameEntity& entity);

    float value = 0;  // the attribute's reading at the last rebuild
};

}  // namespace game
