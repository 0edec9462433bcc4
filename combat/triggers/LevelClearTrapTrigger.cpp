/*
 * Fires while the trap count is 0; a state that is not an IMapState never fires it.
 */
#include "combat/triggers/LevelClearTrapTrigger.h"

#include "combat/IMapState.h"
#include "combat/StateBase.h"

namespace game {

void LevelClearTrapTrigger::Init(const rec::TriggerBaseData&, StateBase& state) { m_map = dynamic_cast<const IMapState*>(&state); }

bool LevelClearTrapTrigger::IsTrigger() { return m_map && m_map->GetTrapCount() == 0; }

}  // namespace game
