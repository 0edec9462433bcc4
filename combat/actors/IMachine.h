#pragma once
// The owner of states: a state asks it to leave the state for a switch target.
namespace game {

class StateBase;

class IMachine {
public:
    virtual ~IMachine() = default;
    // Leaves state for the target swchid (an action index, a skill id or an AI state id, by owner).
    virtual void ChangeState(StateBase& state, int swchid) = 0;
};

}  // namespace game
