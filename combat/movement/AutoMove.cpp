/*
 * Runs a body at its move speed and mirrors the run when blocked, judging only by the gap between
 * expected and actual position. Init seeds the expectation with the current position; UpdateEffect
 * then compares, asks for a velocity and stores where one fixed step of it should lead.
 */
#include "combat/movement/AutoMove.h"

#include "AutoMoveData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/MoveMath.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {

void AutoMove::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    // The record has no fields; reading it links its type in, so that content can name it.
    (void)aeb.GetExtension(rec::autoMoveData);
    m_entity = state.GetGameEntity();
    GameEntity* e = m_entity.Get();
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
    if (ActorPhysics* body = m_body.Get()) m_targetpos = move::BodyPosition(*body);
}

void AutoMove::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 1) return;
    ActorPhysics* body = m_body.Get();
    const ActorAttribute* att = m_att.Get();
    GameEntity* e = m_entity.Get();
    if (!body || !att || !e) return;
    const engine::Vector3 at = move::BodyPosition(*body);
    const engine::Vector3 forward = e->transform().forward();
    const float speed = att->GetAttribute(AttType::MoveSpeed);
    const engine::Vector3 d = move::Flat(m_targetpos - at);
    engine::Vector3 v;
    if (d.sqrMagnitude() <= kArrivedSqr) {
        v = forward * speed;
    } else {
        // Running at 45 degrees between +z and +x with a shortfall along +z, the perpendicular is
        // +x and a is 45, so the run turns by 90 and keeps its x part while its z part flips.
        const float a = engine::Vector3::Angle(forward, move::Turn(d, 90));
        v = move::Turn(forward, 2 * a) * speed;
        // The next step reads forward afresh, so without this turn the run would fall back to its
        // old direction.
        body->SetTransLook(v);
    }
    m_targetpos = at + v * GameMain::GetIns().FixedDelta();
    body->SetMoveVector(v);
}

}  // namespace game
