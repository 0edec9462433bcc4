#include "combat/movement/CantHitMove.h"

#include "CantHitMoveData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void CantHitMove::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    // The record has no fields; reading it links its type in, so that content can name it.
    (void)aeb.GetExtension(rec::cantHitMoveData);
    GameEntity* e = state.GetGameEntity().Get();
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
}

void CantHitMove::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    if (ActorPhysics* body = m_body.Get()) body->ClearHitVector();
}

}  // namespace game
