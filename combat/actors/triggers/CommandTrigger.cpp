/*
 * Tests authored pairs of command type and state against the player's current commands. The rules
 * sit in the static CommandCombination, which works only on its arguments and those commands, so
 * ActionEndAndCommandTrigger can share them.
 */
#include "combat/actors/triggers/CommandTrigger.h"

#include "combat/actors/ActorCommand.h"
#include "core/PlayerCommand.h"

namespace game {
namespace {
bool PairPresent(const PlayerCommand& cmd, const google::protobuf::RepeatedField<int32_t>& types,
                 const google::protobuf::RepeatedField<int32_t>& states, int i) {
    // Keeps Get(i) within the list. With three types and two states, pair 2 is absent: And fails,
    // while Or and Nor are decided by the first two.
    if (i >= states.size()) return false;
    return cmd.HasCommand(static_cast<CommandType>(types.Get(i)), static_cast<CommandState>(states.Get(i)));
}
}  // namespace

void CommandTrigger::Init(const rec::TriggerBaseData& tbd, StateBase&) { m_data = &tbd.commandtriggerdata(); }

bool CommandTrigger::IsTrigger() { return CommandCombination(m_data->commandtypes(), m_data->commandstates(), m_data->equaltype()); }

bool CommandTrigger::CommandCombination(const google::protobuf::RepeatedField<int32_t>& types,
                                        const google::protobuf::RepeatedField<int32_t>& states,
                                        rec::CommandTriggerData::EqualType equal) {
    const PlayerCommand& cmd = ActorCommand::GetCommand();
    // The types set the number of pairs; surplus states are ignored.
    const int n = types.size();
    switch (equal) {
        case rec::CommandTriggerData::Or:
            for (int i = 0; i < n; ++i)
                if (PairPresent(cmd, types, states, i)) return true;
            return false;
        case rec::CommandTriggerData::And:
            for (int i = 0; i < n; ++i)
                if (!PairPresent(cmd, types, states, i)) return false;
            return true;
        case rec::CommandTriggerData::Nor:
            for (int i = 0; i < n; ++i)
                if (PairPresent(cmd, types, states, i)) return false;
            return true;
    }
    // Reached when the record holds a value that is none of the three rules.
    return false;
}

}  // namespace game
