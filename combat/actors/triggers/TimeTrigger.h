#pragma once
// Fires once the game clock has passed a wait measured from the start of its state: the record's
// waitTime, or the AI's attack delay. An AI delay on an entity without an AI waits 0.
#include "combat/actors/TriggerBase.h"

namespace game {

class TimeTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    float m_endTime = 0;  // game seconds
};

}  // namespace game
