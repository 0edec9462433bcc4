/*
 * Fires while the owning map state reports its monsters clear, and never on a state that is not a
 * map state.
 */
#include "combat/actors/triggers/LevelKillAllTrigger.h"

#include "combat/actors/IMapState.h"
#include "combat/actors/StateBase.h"

namespace game {

void LevelKillAllTrigger::Init(const rec::TriggerBaseData&, StateBase& state) { m_map = dynamic_cast<const IMapState*>(&state); }

bool LevelKillAllTrigger::IsTrigger() { return m_map && m_map->IsMonsterClear(); }

}  // namespace game
