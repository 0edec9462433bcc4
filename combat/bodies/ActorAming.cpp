/*
 * Keeps one aim vector that SetDir overwrites directly and GetAmingDir overwrites only while the
 * command is open or closing; otherwise the last value stands.
 */
#include "combat/bodies/ActorAming.h"

#include "combat/actors/ActorCommand.h"
#include "core/PlayerCommand.h"

namespace game {

engine::Vector3 ActorAming::GetAmingDir(CommandType commandType) {
    const PlayerCommand& command = ActorCommand::GetCommand();
    if (command.HasCommand(commandType, CommandState::Open) || command.HasCommand(commandType, CommandState::Close)) {
        const engine::Vector2 d = command.GetCommandDirValue(commandType);
        m_dir = {d.x, 0, d.y};
    }
    return m_dir;
}

}  // namespace game
