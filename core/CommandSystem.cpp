/*
 * Keeps one command set per group in a small vector searched from the front. Writing creates a
 * missing group's entry; the queries go through Find and answer false or a zero vector without
 * adding one.
 */
#include "core/CommandSystem.h"

namespace game {

const PlayerCommand* CommandSystem::Find(EntityGroupType group) const {
    for (const auto& [g, c] : m_commmands)
        if (g == group) return &c;
    return nullptr;
}

// The reference can dangle once another group is added, since the vector may reallocate; use it at
// once rather than keep it.
PlayerCommand& CommandSystem::GetPlayerCommandByGroup(EntityGroupType group) {
    for (auto& [g, c] : m_commmands)
        if (g == group) return c;
    m_commmands.emplace_back(group, PlayerCommand{});
    return m_commmands.back().second;
}

void CommandSystem::SetCommand(EntityGroupType group, CommandType tp, CommandState state, engine::Vector2 value) {
    GetPlayerCommandByGroup(group).SetCommand(tp, state, value);
}

bool CommandSystem::HasCommand(EntityGroupType group, CommandType tp, CommandState state) const {
    const PlayerCommand* c = Find(group);
    return c && c->HasCommand(tp, state);
}

engine::Vector2 CommandSystem::GetCommandDirValue(EntityGroupType group, CommandType tp) const {
    const PlayerCommand* c = Find(group);
    return c ? c->GetCommandDirValue(tp) : engine::Vector2{};
}

// Empties each group's commands but keeps the entries, so later frames need not create them again.
void CommandSystem::CommandClear() {
    for (auto& [g, c] : m_commmands) c.CommandClear();
}

void CommandSystem::CommandClear(EntityGroupType group) {
    for (auto& [g, c] : m_commmands)
        if (g == group) c.CommandClear();
}

}  // namespace game
