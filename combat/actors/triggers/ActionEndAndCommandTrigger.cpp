/*
 * Checks the action's clock first and the player's commands second, so commands are not looked at
 * before the last frame. A state that is not an action never fires.
 */
#include "combat/actors/triggers/ActionEndAndCommandTrigger.h"

#include "combat/actors/ActionState.h"
#include "combat/actors/triggers/CommandTrigger.h"

namespace game {

void ActionEndAndCommandTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    // Points into tbd, so the record must outlive this trigger.
    m_data = &tbd.actionendandcommandtriggerdata();
    m_act = dynamic_cast<ActionState*>(&state);
}

bool ActionEndAndCommandTrigger::IsTrigger() {
    if (!m_act || m_act->GetCurrectFrame() < m_act->FrameCount()) return false;
    return CommandTrigger::CommandCombination(m_data->commandtypes(), m_data->commandstates(), m_data->equaltype());
}

}  // namespace game
