#pragma once
// Fires once its skill has ended (a skill-level switch).
#include "combat/actors/TriggerBase.h"

namespace game {

class SkillState;

class SkillEndTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    SkillState* m_skill = nullptr;  // the owning state, when it is a skill
};

}  // namespace game
