/*
 * Holds while the map state reports its monsters cleared; under a state that is no IMapState it
 * stays false.
 */
#include "combat/triggers/LevelKillAllTrigger.h"

#include "combat/IMapState.h"
#include "combat/StateBase.h"

namespace game {

void LevelKillAllTrigger::Init(const rec::TriggerBaseData&, StateBase& state) { m_map = dynamic_cast<const IMapState*>(&state); }

bool LevelKillAllTrigger::IsTrigger() { return m_map && m_map->IsMonsterClear(); }

}  // namespace game
