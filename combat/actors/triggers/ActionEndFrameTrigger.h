#pragma once
// Fires once its action's clock has reached the action's last authored frame.
#include "combat/actors/TriggerBase.h"

namespace game {

class ActionState;

class ActionEndFrameTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    ActionState* m_act = nullptr;  // the owning state, when it is an action
};

}  // namespace game
