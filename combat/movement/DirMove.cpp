/*
 * Fixes one velocity in Init and asks the body for that same vector on later calls. Without an
 * entity the velocity is zero and no body is held, so UpdateEffect asks for nothing.
 */
#include "combat/movement/DirMove.h"

#include "DirMoveData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void DirMove::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    GameEntity* e = state.GetGameEntity().Get();
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_moveDir = e ? e->transform().forward() * aeb.GetExtension(rec::dirMoveData).movespeed() : engine::Vector3{};
}

void DirMove::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 1) return;
    if (ActorPhysics* body = m_body.Get()) body->SetMoveVector(m_moveDir);
}

}  // namespace game
