#pragma once
// Player commands per faction group, created on demand and cleared at the end of every frame.
#include <utility>
#include <vector>

#include "core/EntityGroupType.h"
#include "core/PlayerCommand.h"

namespace game {

class CommandSystem {
public:
    void SetCommand(EntityGroupType group, CommandType tp, CommandState state, engine::Vector2 value);
    PlayerCommand& GetPlayerCommandByGroup(EntityGroupType group);
    bool HasCommand(EntityGroupType group, CommandType tp, CommandState state) const;
    engine::Vector2 GetCommandDirValue(EntityGroupType group, CommandType tp) const;
    void CommandClear();
    void CommandClear(EntityGroupType group);

private:
    const PlayerCommand* Find(EntityGroupType group) const;
    std::vector<std::pair<EntityGroupType, PlayerCommand>> m_commmands;
};

}  // namespace game
