/*
 * Passes one command's aim direction from the actor's aiming component to its body. Init looks
 * both up once, while UpdateEffect reads the direction anew on each call, so the facing follows
 * the aim as it changes.
 */
#include "combat/movement/Look.h"

#include <string>

#include "LookData.pb.h"
#include "combat/bodies/ActorAming.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/CombatLog.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void Look::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::lookData);
    GameEntity* e = state.GetGameEntity().Get();
    m_aming = e ? e->GetCom<ActorAming>() : nullptr;
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
}

void Look::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    ActorAming* aming = m_aming.Get();
    ActorPhysics* body = m_body.Get();
    if (!aming || !body) return;
    const int type = m_data->commandtype();
    // The record holds a plain integer, so the range is checked before the cast to CommandType; 0
    // up to kCommandTypeCount - 1 pass.
    if (type < 0 || type >= kCommandTypeCount) {
        CombatLog::WarnOnce("look effect: command type " + std::to_string(type) + " names no command; the actor does not turn");
        return;
    }
    body->SetLookVector(aming->GetAmingDir(static_cast<CommandType>(type)));
}

}  // namespace game
