#pragma once
// The death sequence: a skill machine whose only skill is the death skill. When that skill ends
// or switches, the death outcome (EntityGroup::DeadLoot) runs, exactly once.
#include "DeadMachineData.pb.h"
#include "combat/actors/ActorSkillMachine.h"

namespace game {

class DeadMachine : public ActorSkillMachine {
public:
    DeadMachine() : ActorSkillMachine(GameComType::DeadMachine) {}

    // The death record is made in code and has no subtype number in component records, so it
    // comes in through SetDeadMachineData before GameComStart.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    void SetDeadMachineData(const rec::DeadMachineData& data) { m_data = data; }
    // Plays the death skill, or ends the death at once when its id names no skill.
    void GameComStart() override;
    // Whatever the switch: the state ends and the death ends.
    void ChangeState(StateBase& state, int switchid) override;
    void DeadEnd();

    const rec::DeadMachineData& DeadMachineData() const { return m_data; }

private:
    rec::DeadMachineData m_data;
    bool m_ended = false;
};

}  // namespace game
