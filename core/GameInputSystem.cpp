/*
 * Gathers input values per faction group and builds commands from them. Sources registered here
 * are updated first in CommandUpdate, then each group's values are read and passed on as Open or
 * Close commands with a direction. LateInputUpdate gives the sources a second call later in the
 * frame. Both walks also take out the slots that RemoveInput has set to null.
 */
#include "core/GameInputSystem.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/CommandName.h"
#include "core/CommandSystem.h"
#include "core/IInput.h"

namespace game {
namespace {
constexpr std::array<CommandType, kCommandTypeCount> kCommands = {CommandType::Move, CommandType::Shoot, CommandType::Skill_1,
                                                                   CommandType::Skill_2};
constexpr float kThreshold = 0.1f;
}  // namespace

void GameInputSystem::AddInput(IInput* input) {
    if (input) m_inputs.push_back(input);
}

void GameInputSystem::RemoveInput(IInput* input) {
    auto it = std::find(m_inputs.begin(), m_inputs.end(), input);
    if (it != m_inputs.end()) *it = nullptr;  // dropped by the next walk, which may be running now
}

// Finds the group's values or appends an empty set. The reference holds only until another group
// is appended, because the vector may then reallocate, so use it at once and don't store it.
InputValue& GameInputSystem::Group(EntityGroupType group) {
    for (InputValue& v : m_inputValues)
        if (v.Group == group) return v;
    m_inputValues.push_back(InputValue{});
    m_inputValues.back().Group = group;
    return m_inputValues.back();
}

void GameInputSystem::SetValue(EntityGroupType group, const std::string& name, float value) { Group(group).Set(name, value); }

void GameInputSystem::SetValue(EntityGroupType group, CommandType command, InputValue::Part part, float value) {
    Group(group).Set(command, part, value);
}

float GameInputSystem::GetValue(EntityGroupType group, const std::string& name) { return Group(group).Get(name); }

void GameInputSystem::CommandUpdate() {
    for (size_t i = 0; i < m_inputs.size();) {
        if (!m_inputs[i]) {
            m_inputs.erase(m_inputs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The index moves on only after a live source has run, so an erased slot's successor is
        // not skipped, and a source may add or remove sources from inside this call.
        m_inputs[i]->InputUpdate();
        ++i;
    }
    using Part = InputValue::Part;
    for (const InputValue& v : m_inputValues) {
        for (CommandType type : kCommands) {
            engine::Vector2 dir{v.Get(type, Part::X), v.Get(type, Part::Y)};
            if (v.Get(type, Part::Held) > kThreshold) m_commands.SetCommand(v.Group, type, CommandState::Open, dir);
            // Both tests can pass in one frame, and Close is then set after Open. A value of
            // exactly 0.1 passes neither.
            if (v.Get(type, Part::Released) > kThreshold) m_commands.SetCommand(v.Group, type, CommandState::Close, dir);
        }
    }
}

void GameInputSystem::LateInputUpdate() {
    for (size_t i = 0; i < m_inputs.size();) {
        if (!m_inputs[i]) {
            m_inputs.erase(m_inputs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_inputs[i]->InputLateUpdate();
        ++i;
    }
}

void GameInputSystem::ClearInputVallue() {
    m_inputValues.clear();
    // Removed sources leave null slots until the next walk, hence the check.
    for (IInput* input : m_inputs)
        if (input) input->ResetPressState();
}

}  // namespace game
