/*
 * Looks for the map interface on the owning state once in Init, then asks it for the trap count at
 * each test.
 */
#include "combat/actors/triggers/LevelClearTrapTrigger.h"

#include "combat/actors/IMapState.h"
#include "combat/actors/StateBase.h"

namespace game {

void LevelClearTrapTrigger::Init(const rec::TriggerBaseData&, StateBase& state) { m_map = dynamic_cast<const IMapState*>(&state); }

bool LevelClearTrapTrigger::IsTrigger() { return m_map && m_map->GetTrapCount() == 0; }

}  // namespace game
