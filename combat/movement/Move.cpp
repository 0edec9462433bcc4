#include "combat/movement/Move.h"

#include "MoveData.pb.h"
#include "combat/actors/ActorCommand.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"
#include "core/PlayerCommand.h"

namespace game {

void Move::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    // The record has no fields; reading it links its type in, so that content can name it.
    (void)aeb.GetExtension(rec::moveData);
    GameEntity* e = state.GetGameEntity().Get();
    m_command = e ? e->GetCom<ActorCommand>() : nullptr;
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
}

void Move::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    ActorPhysics* body = m_body.Get();
    if (!body || !m_command) return;
    const engine::Vector2 d = ActorCommand::GetCommand().GetCommandDirValue(CommandType::Move);
    body->SetMoveDir({d.x, 0, d.y});
}

}  // namespace game
