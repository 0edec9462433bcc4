/*
 * Binds the life of the state's own entity in Init and compares its share at each test.
 */
#include "combat/actors/triggers/TargetHpTrigger.h"

#include "TriggerBaseData.pb.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void TargetHpTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    m_percent = tbd.targethptriggerdata().lifepercent();
    m_isMore = tbd.targethptriggerdata().ismore();
    if (GameEntity* e = state.GetGameEntity().Get()) m_life = e->GetCom<LifeAttribute>();
}

bool TargetHpTrigger::IsTrigger() {
    const LifeAttribute* life = m_life.Get();
    if (!life) return true;
    // The two comparisons are complements: at a threshold of 0.5, a life of exactly 0.5 fires only
    // with isMore.
    return m_isMore ? life->LifePercent >= m_percent : life->LifePercent < m_percent;
}

}  // namespace game
