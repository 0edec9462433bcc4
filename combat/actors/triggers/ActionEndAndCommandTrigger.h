#pragma once
// Fires once its action has reached its last authored frame and then a command combination holds
// (the combination rules of CommandTrigger).
#include "TriggerBaseData.pb.h"
#include "combat/actors/TriggerBase.h"

namespace game {

class ActionState;

class ActionEndAndCommandTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    const rec::ActionEndAndCommandTriggerData* m_data = nullptr;
    ActionState* m_act = nullptr;  // the owning state, when it is an action
};

}  // namespace game
