/*
 * Compares the owning action's clock with its frame count at each test; a state that is not an
 * action never fires.
 */
#include "combat/actors/triggers/ActionEndFrameTrigger.h"

#include "combat/actors/ActionState.h"

namespace game {

void ActionEndFrameTrigger::Init(const rec::TriggerBaseData&, StateBase& state) {
    m_act = dynamic_cast<ActionState*>(&state);
}

bool ActionEndFrameTrigger::IsTrigger() {
    return m_act && m_act->GetCurrectFrame() >= m_act->FrameCount();
}

}  // namespace game
