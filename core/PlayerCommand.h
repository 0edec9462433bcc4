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
    // after a close leaves only the open.
    void SetCommand(CommandType tp, CommandState state, engine::Vector2 value);
    bool HasCommand(CommandType tp, CommandState state) const;
    engine::Vector2 GetCommandDirValue(CommandType tp) const;
    void CommandClear();
    int StateBits() const { return m_commandState; }

private:
    static int Bit(CommandType tp, CommandState state) { return 1 << (2 * static_cast<int>(tp) + static_cast<int>(state)); }
    int m_commandState = 0;
    std::array<std::optional<engine::Vector2>, kCommandTypeCount> m_commandDirs;
};

}  // namespace game
