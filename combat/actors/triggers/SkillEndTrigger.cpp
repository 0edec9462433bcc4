/*
 * Reads the skill's IsEnd flag at each test; a state that is not a skill never fires.
 */
#include "combat/actors/triggers/SkillEndTrigger.h"

#include "combat/actors/SkillState.h"

namespace game {

void SkillEndTrigger::Init(const rec::TriggerBaseData&, StateBase& state) {
    m_skill = dynamic_cast<SkillState*>(&state);
}

bool SkillEndTrigger::IsTrigger() {
    return m_skill && m_skill->IsEnd;
}

}  // namespace game
