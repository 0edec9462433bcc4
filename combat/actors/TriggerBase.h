#pragma once
// Base of every switch trigger: built when its state starts, asked once per logic step whether
// it fires. Each kind keeps what its Init looks up.
namespace rec {
class TriggerBaseData;
}

namespace game {

class StateBase;

class TriggerBase {
public:
    virtual ~TriggerBase() = default;
    // The record belongs to the template and outlives the trigger; state owns the trigger.
    virtual void Init(const rec::TriggerBaseData&, StateBase&) {}
    virtual bool IsTrigger() { return false; }

    int SwitchID = 0;  // the target of its switch
};

}  // namespace game
