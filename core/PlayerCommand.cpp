/*
 * Packs each type's open and close state into one int and keeps directions in a separate array.
 * Bit turns a type and state into a mask and rejects bad values for both SetCommand and
 * HasCommand.
 */
#include "core/PlayerCommand.h"

#include <set>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace game {
namespace {
// One open and one close bit per type must fit the int mask.
constexpr int kMaxCommandTypes = 16;

// Triggers ask every step, so each bad pair is reported once.
void ReportBad(int tp, int state) {
    static std::set<std::pair<int, int>> reported;
    if (!reported.insert({tp, state}).second) return;
    engine::LogWarning("command ignored: type " + std::to_string(tp) + " state " + std::to_string(state) +
                       " is out of range (types 0.." + std::to_string(kMaxCommandTypes - 1) + ", states 0..1)");
}
}  // namespace

std::optional<int> PlayerCommand::Bit(CommandType tp, CommandState state) {
    const int t = static_cast<int>(tp);
    const int s = static_cast<int>(state);
    if (t < 0 || t >= kMaxCommandTypes || (s != 0 && s != 1)) {
        ReportBad(t, s);
        return std::nullopt;
    }
    // Type 3 with state 1 gives bit 7, or 128. The shift is unsigned because type 15 with state 1
    // reaches bit 31, the int's sign bit.
    return static_cast<int>(1u << (2 * t + s));
}

void PlayerCommand::SetCommand(CommandType tp, CommandState state, engine::Vector2 value) {
    std::optional<int> bit = Bit(tp, state);
    if (!bit) return;
    if (!(m_commandState & *bit)) {
        m_commandState |= *bit;
    } else {
        CommandState other = state == CommandState::Open ? CommandState::Close : CommandState::Open;
        // The type has already passed Bit above, so only the state differs in this second lookup.
        m_commandState &= ~*Bit(tp, other);
    }
    auto i = static_cast<size_t>(tp);
    // The array is sized by kCommandTypeCount, not by the 16 types the mask allows, hence its own
    // bound check.
    if (i < m_commandDirs.size()) m_commandDirs[i] = value;
}

bool PlayerCommand::HasCommand(CommandType tp, CommandState state) const {
    std::optional<int> bit = Bit(tp, state);
    return bit && (m_commandState & *bit) != 0;
}

engine::Vector2 PlayerCommand::GetCommandDirValue(CommandType tp) const {
    // A negative type becomes a huge index here and fails the bound check, giving the default
    // vector.
    auto i = static_cast<size_t>(tp);
    return i < m_commandDirs.size() && m_commandDirs[i] ? *m_commandDirs[i] : engine::Vector2{};
}

void PlayerCommand::CommandClear() {
    m_commandState = 0;
    m_commandDirs.fill(std::nullopt);
}

}  // namespace game
