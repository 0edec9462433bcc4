#pragma once
// Creates the trigger of a switch record from its kind. The kinds form a closed set: each member
// of TriggerType that has a class maps to it here; any other value yields no trigger.
#include <memory>

#include "combat/actors/TriggerType.h"

namespace rec {
class TriggerBaseData;
}

namespace game {

class StateBase;
class TriggerBase;

class TriggerCreater {
public:
    // The trigger of tbd's kind, initialised for state with SwitchID = switchid; null (and one
    // warning line per bad kind) for a kind without a class.
    static std::unique_ptr<TriggerBase> CreatTriggerByData(const rec::TriggerBaseData& tbd, int switchid, StateBase& state);
    // The bare trigger of a kind, not initialised; null without a class.
    static std::unique_ptr<TriggerBase> Creat(TriggerType type);
};

}  // namespace game
