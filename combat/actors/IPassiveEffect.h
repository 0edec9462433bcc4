#pragma once
// What life and the attribute rebuild need from an entity's passive-effect component: the timed
// attribute buffs of hits and the rebuild of its passives. The passive-effect component
// implements it; an entity without one simply gets no timed buffs.
#include <string>

#include "combat/tables/AttType.h"

namespace game {

class IPassiveEffect {
public:
    virtual ~IPassiveEffect() = default;
    // Adds a timed buff that adds value to type for seconds, keyed by id: a buff of the same id
    // restarts its time and gains a stack while below maxStacks.
    virtual void AddTimedAttBuff(int id, AttType type, float value, int maxStacks, float seconds,
                                 const std::string& effect) = 0;
    // Rebuilds the passives from the actor's current attributes.
    virtual void ResetPassiveEffect() = 0;
};

}  // namespace game
