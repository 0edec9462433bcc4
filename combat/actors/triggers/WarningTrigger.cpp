/*
 * Uses the distance test of ToTargetTrigger and differs from that trigger only in the range its
 * getter picks. A target exactly at the range does not fire.
 */
#include "combat/actors/triggers/WarningTrigger.h"

#include "combat/actors/StateBase.h"
#include "core/IGameCom.h"
#include "combat/actors/triggers/ToTargetTrigger.h"

namespace game {

void WarningTrigger::Init(const rec::TriggerBaseData&, StateBase& state) {
    m_entity = state.GetGameEntity();
    if (GameEntity* e = m_entity.Get()) m_ai = e->GetGameComponent(GameComType::ActorAi);
}

bool WarningTrigger::IsTrigger() {
    return ToTargetTrigger::TargetWithin(m_entity, m_ai, [](const IAiTarget& a) { return a.WarningRange(); });
}

}  // namespace game
