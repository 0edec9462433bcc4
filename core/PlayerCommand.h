#pragma once
// The commands of one faction group for the current frame: an open and a close bit per type and
// the last direction given for each type.
#include <array>
#include <optional>

#include "core/CommandType.h"
#include "engine/math/Vector2.h"

namespace game {

class PlayerCommand {
public:
    // Setting a bit that is already set clears the other state's bit instead, so a second open
    // after a close leaves only the open. Out-of-range values are ignored: never set, never held.
    void SetCommand(CommandType tp, CommandState state, engine::Vector2 value);
    bool HasCommand(CommandType tp, CommandState state) const;
    engine::Vector2 GetCommandDirValue(CommandType tp) const;
    void CommandClear();
    int StateBits() const { return m_commandState; }

private:
    // The bit of (type, state) is 2 x type + state; nothing (logged once) for a type outside
    // 0..15 or a state other than open and close, which records can hold.
    static std::optional<int> Bit(CommandType tp, CommandState state);
    int m_commandState = 0;
    std::array<std::optional<engine::Vector2>, kCommandTypeCount> m_commandDirs;
};

}  // namespace game
