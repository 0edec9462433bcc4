/*
 * Runs a skill as a chain of actions, one current at a time. The machine starts the skill, which
 * arms its own triggers and enters action 0. Action switches come back through ChangeState into
 * SwitchAction, and an index that cannot run is passed up to the machine as -1.
 */
#include "combat/actors/SkillState.h"

#include "SkillData.pb.h"
#include "combat/actors/ActionState.h"
#include "combat/actors/ISkillMachine.h"

namespace game {

SkillState::SkillState(engine::Ref<GameEntity> entity, const rec::SkillData& data, const Switches* skillSwitches,
                       ISkillMachine& machine)
    : StateBase(entity, &machine), m_data(data), m_switchActionDatas(skillSwitches), m_machine(&machine) {
    m_actionstates.reserve(static_cast<size_t>(data.actiondatas_size()));
    for (const auto& a : data.actiondatas()) m_actionstates.push_back(std::make_unique<ActionState>(entity, a, *this));
}

SkillState::~SkillState() = default;

void SkillState::StateStart() {
    IsEnd = false;
    if (m_switchActionDatas)
        InitSwtichTrigger(*m_switchActionDatas);
    else
        ClearSwitchTrigger();
    // Comes last because it can report -1 at once, for instance when the skill has no actions.
    SwitchAction(0);
}

void SkillState::SwitchAction(int index) {
    if (ActionState* cur = m_currectstate) {
        // Cleared before StateEnd, so a nested call made from there cannot end the same action
        // twice.
        m_currectstate = nullptr;
        cur->StateEnd();
    }
    if (index >= 0 && static_cast<size_t>(index) < m_actionstates.size()) {
        m_currectindex = index;
        // Set before arbitration so that the priority and body getters describe the candidate.
        // With three actions, 0 to 2 get here; 3 or -1 goes straight to the report.
        m_currectstate = m_actionstates[static_cast<size_t>(index)].get();
        if (m_machine->CheckSkillActionPriority(*this)) {
            m_machine->StopSkillActionByPriorityActionbody(*this);
            m_currectstate->StateStart();
            return;
        }
        m_currectstate = nullptr;
    }
    Machine->ChangeState(*this, -1);
}

void SkillState::ChangeState(StateBase&, int swichid) { SwitchAction(swichid); }

void SkillState::StateUpdate(float dl) {
    if (ActionState* cur = m_currectstate) cur->StateUpdate(dl);
    // Also when the skill ended during that update: this is how skill-end switches fire.
    StateSwitchCheck();
}

void SkillState::StateEnd() {
    IsEnd = true;
    if (ActionState* cur = m_currectstate) {
        m_currectstate = nullptr;
        cur->StateEnd();
    }
}

int SkillState::GetCurrectActionPriority() const { return m_currectstate ? m_currectstate->Data().actionpriority() : 0; }

int SkillState::GetCurrectActionBody() const { return m_currectstate ? static_cast<int>(m_currectstate->Data().actionbody()) : 0; }

}  // namespace game
