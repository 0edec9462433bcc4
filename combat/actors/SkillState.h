#pragma once
// A running skill: a state of its machine and the owner of its own actions. It builds one
// ActionState per action record once, starts with action 0, and switches actions when their
// triggers fire; every action switch is arbitrated again against the machine's other skills.
#include <memory>
#include <vector>

#include "combat/actors/IMachine.h"
#include "combat/actors/StateBase.h"
#include "core/GameComType.h"

namespace rec {
class SkillData;
}

namespace game {

class ActionState;
class ISkillMachine;

class SkillState : public StateBase, public IMachine {
public:
    using Switches = google::protobuf::RepeatedPtrField<rec::SwitchActionData>;

    // skillSwitches are the skill-level switch records (null or empty for the player and death
    // machines); machine owns this skill and receives its switches.
    SkillState(engine::Ref<GameEntity> entity, const rec::SkillData& data, const Switches* skillSwitches, ISkillMachine& machine);
    ~SkillState() override;

    void StateStart() override;
    // Updates the current action (which may switch it), then tests the skill-level triggers.
    void StateUpdate(float dl) override;
    void StateEnd() override;
    // From an action's trigger: switches to the action swichid.
    void ChangeState(StateBase& state, int swichid) override;
    // Ends the current action, then starts action index if it exists and wins arbitration;
    // otherwise reports -1 to the machine.
    void SwitchAction(int index);

    // The current action's priority and body bits; 0 without a current action.
    int GetCurrectActionPriority() const;
    int GetCurrectActionBody() const;
    ActionState* CurrectAction() const { return m_currectstate; }
    int CurrectIndex() const { return m_currectindex; }
    const rec::SkillData& Data() const { return m_data; }
    size_t ActionCount() const { return m_actionstates.size(); }
    ActionState& Action(size_t index) const { return *m_actionstates[index]; }

    GameComType ComType = GameComType::ActorSkill;

private:
    const rec::SkillData& m_data;
    const Switches* m_switchActionDatas;
    std::vector<std::unique_ptr<ActionState>> m_actionstates;
    int m_currectindex = -1;
    ActionState* m_currectstate = nullptr;  // one of m_actionstates
    ISkillMachine* m_machine;               // the same object as Machine
};

}  // namespace game
