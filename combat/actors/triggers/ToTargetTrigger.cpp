/*
 * Hands its entity and AI to TargetWithin, with a getter that reads the attack range from the AI
 * at each test.
 */
#include "combat/actors/triggers/ToTargetTrigger.h"

#include "combat/actors/StateBase.h"
#include "core/IGameCom.h"

namespace game {

void ToTargetTrigger::Init(const rec::TriggerBaseData&, StateBase& state) {
    m_entity = state.GetGameEntity();
    if (GameEntity* e = m_entity.Get()) m_ai = e->GetGameComponent(GameComType::ActorAi);
}

bool ToTargetTrigger::IsTrigger() {
    return TargetWithin(m_entity, m_ai, [](const IAiTarget& a) { return a.AttackRange(); });
}

}  // namespace game
