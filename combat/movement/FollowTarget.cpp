/*
 * Plans a path at the window's start and walks it afterwards. ResetPath turns the AI's target into
 * a goal on the navigation mesh and stores the path in m_path; UpdateEffect asks m_path for a
 * velocity and passes it to the body. When m_path gives none, no move is requested.
 */
#include "combat/movement/FollowTarget.h"

#include "FollowTargetData.pb.h"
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

void FollowTarget::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::followTargetData);
    m_entity = state.GetGameEntity();
    GameEntity* e = m_entity.Get();
    m_ai = move::AiOf(e);
    m_body = e ? e->GetCom<ActorPhysics>() : nullptr;
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
    m_path.Clear();
    m_path.SetStep(GameMain::GetIns().FixedDelta());
}

void FollowTarget::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    // Planning comes before the velocity query, so the first frame already walks the new path.
    if (fs == 0) ResetPath();
    ActorPhysics* body = m_body.Get();
    const ActorAttribute* att = m_att.Get();
    GameEntity* e = m_entity.Get();
    if (!body || !att || !e) return;
    // Move speed is read on each step, so a change to it during the walk takes effect at once.
    if (auto v = m_path.Velocity(e->transform().position(), att->GetAttribute(AttType::MoveSpeed))) body->SetMoveVector(*v);
}

void FollowTarget::ResetPath() {
    // A new pick always forgets the old path, so a target lost between picks stops the walk.
    m_path.Clear();
    GameEntity* e = m_entity.Get();
    GameEntity* target = move::TargetOf(m_ai);
    if (!e || !m_body || !target) return;
    const engine::Vector3 from = e->transform().position();
    const engine::Vector3 centre = target->transform().position();
    const float range = move::AttackRangeOf(m_ai);
    const engine::Vector3 dir = (from - centre).normalized();
    // With a range of 6 and a minimum share of 0.5, the distance lies between 3 and 6. The offset
    // points from the target towards the actor before the random turn, so an angle near 0 picks
    // the near side.
    const float distance = CombatRandom::Range(range * m_data->minroundpercent(), range);
    const engine::Vector3 offset = move::Turn(dir * distance, static_cast<float>(CombatRandom::RangeInt(-180, 180)));
    const std::optional<engine::Vector3> goal = engine::NavMesh::SamplePosition(centre + offset, range);
    // The path was cleared above, so a failed sample leaves nothing to walk.
    if (!goal) return;
    m_path.SetPath(engine::NavMesh::FindPath(from, *goal), 1);
}

}  // namespace game
