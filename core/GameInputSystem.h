#pragma once
// Input sources and their named values per faction group, turned into player commands once per
// simulated frame. For a command named C the values are C (held), C + "up" (released this frame),
// C + "x" and C + "y" (its ground-plane direction).
#include <string>
#include <utility>
#include <vector>

#include "core/EntityGroupType.h"
#include "core/InputValue.h"

namespace game {

class IInput;
class CommandSystem;

class GameInputSystem {
public:
    explicit GameInputSystem(CommandSystem& commands) : m_commands(commands) {}

    void AddInput(IInput* input);
    void RemoveInput(IInput* input);
    void SetValue(EntityGroupType group, const std::string& name, float value);
    // The same for the value name of a command's part, without spelling the name.
    void SetValue(EntityGroupType group, CommandType command, InputValue::Part part, float value);
    // Reading a group makes it take part in command building.
    float GetValue(EntityGroupType group, const std::string& name);
    void CommandUpdate();
    void LateInputUpdate();
    // Forgets every value of every group, and the sources' press states with them.
    void ClearInputVallue();

    const std::vector<IInput*>& Inputs() const { return m_inputs; }

private:
    InputValue& Group(EntityGroupType group);
    CommandSystem& m_commands;
    std::vector<IInput*> m_inputs;  // sources unregister themselves when disabled
    std::vector<InputValue> m_inputValues;
};

}  // namespace game
