/*
 * Keeps one facing, m_lookdir, which the window's start sets outright and later steps bend towards
 * the target before it goes to the body. Init must run first, since UpdateEffect reads the stored
 * record pointers without a check.
 */
#include "combat/movement/AimingTarget.h"

#include "AimingTargetData.pb.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/MoveMath.h"
#include "core/GameEntity.h"

namespace game {

void AimingTarget::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::aimingTargetData);
    m_entity = state.GetGameEntity();
    GameEntity* e = m_entity.Get();
    m_ai = move::AiOf(e);
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_lookdir = {};
}

void AimingTarget::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    ActorPhysics* body = m_body.Get();
    const GameEntity* e = m_entity.Get();
    if (!body || !e) return;
    const GameEntity* target = move::TargetOf(m_ai);
    // It dereferences target, so it may be called only where target is known to be non-null.
    const auto towardsTarget = [&] { return move::Flat(target->transform().position() - move::BodyPosition(*body)).normalized(); };
    if (fs == 0) {
        m_lookdir = target ? towardsTarget() : move::Flat(e->transform().forward()).normalized();
    } else {
        if (!(m_data->amingspeed() > 0)) return;
        // A lost target leaves the last facing in force. The turn starts from the stored
        // direction, not from the actor's present forward.
        if (target) m_lookdir = move::TurnTowards(m_lookdir, towardsTarget(), m_data->amingspeed());
    }
    body->SetLookVector(m_lookdir);
}

}  // namespace game
