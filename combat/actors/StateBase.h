#pragma once
// Base of every state of the switch mechanism: skills, actions and the level's map states. A
// state runs from StateStart to StateEnd, can be started again any number of times, and owns
// the triggers of its switches from one start to the next.
#include <memory>
#include <vector>

#include "combat/actors/TriggerBase.h"
#include "engine/object/Ref.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace rec {
class SwitchActionData;
}

namespace game {

class GameEntity;
class IMachine;

class StateBase {
public:
    // machine owns this state (or outlives it) and receives its switches.
    StateBase(engine::Ref<GameEntity> entity, IMachine* machine) : Machine(machine), m_entity(entity) {}
    virtual ~StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    engine::Ref<GameEntity> GetGameEntity() const { return m_entity; }

    virtual void StateStart() {}
    virtual void StateUpdate(float) {}
    virtual void StateEnd() {}

    // Replaces the triggers by one per switch record whose trigger can be created, in record order.
    void InitSwtichTrigger(const google::protobuf::RepeatedPtrField<rec::SwitchActionData>& switches);
    // Asks the triggers in order; the first that fires makes Machine switch, and the test ends
    // there (the switch may rebuild or clear this very list). True when one fired.
    bool StateSwitchCheck();
    void ClearSwitchTrigger() { m_switchtriggers.clear(); }
    size_t TriggerCount() const { return m_switchtriggers.size(); }

    IMachine* Machine;  // the owner that receives the switches
    bool IsEnd = true;  // idle from construction until StateStart, and again after StateEnd

protected:
    std::vector<std::unique_ptr<TriggerBase>> m_switchtriggers;

private:
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
