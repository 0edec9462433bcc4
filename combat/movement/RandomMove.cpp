/*
 * Steers an actor along random walks. Init caches the record, body and attributes and empties the
 * path; UpdateEffect then draws a goal when the path is used up and hands the walker's velocity to
 * the body. Init must run first, since UpdateEffect reads the record pointers unchecked.
 */
#include "combat/movement/RandomMove.h"

#include "RandomMoveData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/bodies/ActorPhysics.h"
#include "combat/base/CombatRandom.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "combat/movement/MoveMath.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/nav/NavMesh.h"

namespace game {

void RandomMove::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::randomMoveData);
    GameEntity* e = state.GetGameEntity().Get();
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
    m_path.Clear();
    m_path.SetStep(GameMain::GetIns().FixedDelta());
}

void RandomMove::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 1) return;
    ActorPhysics* body = m_body.Get();
    const ActorAttribute* att = m_att.Get();
    if (!body || !body->ActorRig() || !att) return;
    const engine::Vector3 at = move::BodyPosition(*body);
    // Drawing before Velocity lets a fresh path move the actor on the same frame. If Velocity
    // itself passes the last corner, the next draw waits for the next frame.
    if (m_path.Done()) ResetTargetPos(at);
    if (auto v = m_path.Velocity(at, att->GetAttribute(AttType::MoveSpeed))) body->SetMoveVector(*v);
}

void RandomMove::ResetTargetPos(engine::Vector3 from) {
    const float raid = m_data->raid();
    const float r = CombatRandom::Range(raid * 0.5f, raid);
    const engine::Vector3 offset = move::Turn({0, 0, r}, static_cast<float>(CombatRandom::RangeInt(0, 360)));
    m_path.Clear();
    if (std::optional<engine::Vector3> goal = engine::NavMesh::SamplePosition(from + offset, raid)) {
        m_targetpos = *goal;
        // An empty or one-corner path is already done at index 1, so the next frame draws again.
        m_path.SetPath(engine::NavMesh::FindPath(from, *goal), 1);
    } else {
        m_targetpos = from;
    }
}

}  // namespace game
