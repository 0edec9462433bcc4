#include "core/PlayerCommand.h"

namespace game {

void PlayerCommand::SetCommand(CommandType tp, CommandState state, engine::Vector2 value) {
    int bit = Bit(tp, state);
    if (!(m_commandState & bit)) {
        m_commandState |= bit;
    } else {
        CommandState other = state == CommandState::Open ? CommandState::Close : CommandState::Open;
        m_commandState &= ~Bit(tp, other);
    }
    auto i = static_cast<size_t>(tp);
    if (i < m_commandDirs.size()) m_commandDirs[i] = value;
}

bool PlayerCommand::HasCommand(CommandType tp, CommandState state) const { return (m_commandState & Bit(tp, state)) != 0; }

engine::Vector2 PlayerCommand::GetCommandDirValue(CommandType tp) const {
    auto i = static_cast<size_t>(tp);
    return i < m_commandDirs.size() && m_commandDirs[i] ? *m_commandDirs[i] : engine::Vector2{};
}

void PlayerCommand::CommandClear() {
    m_commandState = 0;
    m_commandDirs.fill(std::nullopt);
}

}  // namespace game
