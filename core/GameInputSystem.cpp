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

// A command's input value names, spelled once rather than built anew for every group each frame.
struct CommandKeys {
    CommandType type;
    std::string open, close, x, y;
};

const std::array<CommandKeys, kCommandTypeCount>& Keys() {
    static const std::array<CommandKeys, kCommandTypeCount> keys = [] {
        std::array<CommandKeys, kCommandTypeCount> out;
        for (size_t i = 0; i < kCommands.size(); ++i) {
            const std::string n = CommandName(kCommands[i]);
            out[i] = {kCommands[i], n, n + "up", n + "x", n + "y"};
        }
        return out;
    }();
    return keys;
}
}  // namespace

void GameInputSystem::AddInput(IInput* input) {
    if (input) m_inputs.push_back(input);
}

void GameInputSystem::RemoveInput(IInput* input) {
    auto it = std::find(m_inputs.begin(), m_inputs.end(), input);
    if (it != m_inputs.end()) *it = nullptr;  // dropped by the next walk, which may be running now
}

InputValue& GameInputSystem::Group(EntityGroupType group) {
    for (InputValue& v : m_inputValues)
        if (v.Group == group) return v;
    m_inputValues.push_back(InputValue{group, {}});
    return m_inputValues.back();
}

void GameInputSystem::SetValue(EntityGroupType group, const std::string& name, float value) { Group(group).inputDic[name] = value; }

float GameInputSystem::GetValue(EntityGroupType group, const std::string& name) { return Group(group).Get(name); }

void GameInputSystem::CommandUpdate() {
    for (size_t i = 0; i < m_inputs.size();) {
        if (!m_inputs[i]) {
            m_inputs.erase(m_inputs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_inputs[i]->InputUpdate();
        ++i;
    }
    for (const InputValue& v : m_inputValues) {
        for (const CommandKeys& k : Keys()) {
            engine::Vector2 dir{v.Get(k.x), v.Get(k.y)};
            if (v.Get(k.open) > kThreshold) m_commands.SetCommand(v.Group, k.type, CommandState::Open, dir);
            if (v.Get(k.close) > kThreshold) m_commands.SetCommand(v.Group, k.type, CommandState::Close, dir);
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
    for (IInput* input : m_inputs)
        if (input) input->ResetPressState();
}

}  // namespace game
