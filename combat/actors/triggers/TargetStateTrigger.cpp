/*
 * Binds the AI component in Init for the one type it handles and asks it for a target at each
 * test.
 */
#include "combat/actors/triggers/TargetStateTrigger.h"

#include "TriggerBaseData.pb.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/StateBase.h"
#include "core/GameComCast.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"

namespace game {

void TargetStateTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    m_type = tbd.targetstatetriggerdata().targetstatetype();
    if (m_type != rec::TargetStateTriggerData::NullEnimy) return;
    if (GameEntity* e = state.GetGameEntity().Get()) m_ai = e->GetGameComponent(GameComType::ActorAi);
}

bool TargetStateTrigger::IsTrigger() {
    if (m_type != rec::TargetStateTriggerData::NullEnimy) return false;
    auto* ai = GameComCast::As<IAiTarget>(m_ai.Get());
    // With ActorAi, GetTarget searches again once the kept target is dead or gone, so this fires
    // only when that search finds no enemy either.
    return ai && !ai->GetTarget();
}

}  // namespace game
