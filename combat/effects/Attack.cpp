/*
 * Turns authored frames into strikes. UpdateEffect lets through the frames inside the window and
 * asks the interval counter whether this one fires; Fire then reads the anchor's pose, has
 * FindHits query the physics world with the mask of the entity's group, and deals damage and
 * effects to the result. Init must run first, because the update reads the record pointers without
 * a check.
 */
#include "combat/effects/Attack.h"

#include "AttackData.pb.h"
#include "ScreenShakeData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/ActorAttributeCompont.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/base/CombatAssets.h"
#include "combat/actors/EntityGroup.h"
#include "combat/base/FrameState.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void Attack::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::attackData);
    m_entity = state.GetGameEntity();
    // A counter left above 0 by an earlier run would delay the first strike past the window's
    // first frame.
    m_attackfram.Reset();
}

void Attack::UpdateEffect(int frame, float) {
    // 0 is the window's start frame and 1 a frame inside it; the end frame and frames outside
    // leave here without a tick, so the counter advances only on window frames. With attackframe 4
    // the strikes fall on window frames 0, 5, 10.
    const int fs = FrameState(*m_aeb, frame);
    if (fs != 0 && fs != 1) return;
    if (m_attackfram.Tick(m_data->attackframe())) Fire();
}

std::vector<engine::RaycastHit> Attack::FindHits(const rec::AttackData& data, engine::Vector3 p, engine::Quaternion rot,
                                                 uint32_t mask) {
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    const engine::Vector3 f = rot * engine::Vector3::forward();
    const float distance = static_cast<float>(data.attackdistance());
    switch (data.attackrangetype()) {
        // attackRound is a diameter, hence the half for the radius.
        case rec::AttackData::Circle: return world.SphereCastAll(p, data.attackround() * 0.5f, f, distance, mask);
        case rec::AttackData::Rect:
            // The size is halved because the cast takes half extents, and the cast length is 0, so
            // the box is tested where it stands. With attackRound 3 and attackDistance 4 the
            // centre lies 2 ahead and the box covers 0 to 4 ahead, 1.5 to each side and 1 up and
            // down.
            return world.BoxCastAll(p + f * (distance * 0.5f), engine::Vector3(data.attackround(), 2, distance) * 0.5f, f, rot, 0,
                                    mask);
        case rec::AttackData::Ring: {
            std::vector<engine::RaycastHit> hits;
            const float inner = data.attackround() * 0.5f;
            // A sphere of the outer radius is tested in place, then the middle is cut out. With
            // attackDistance 10 and attackRound 4, colliders within 5 are found and those whose
            // object position is 2 or less from p are dropped. The cut measures to the object's
            // position, not to its surface.
            for (engine::RaycastHit& h : world.SphereCastAll(p, distance * 0.5f, f, 0, mask)) {
                const engine::Collider* c = h.collider.Get();
                if (c && (c->transform().position() - p).magnitude() > inner) hits.push_back(h);
            }
            return hits;
        }
    }
    // A shape value outside the three cases hits nothing.
    return {};
}

void Attack::Fire() {
    GameEntity* e = m_entity.Get();
    engine::Transform* anchor = AttackLayerMask::GetAttackTrans(e, static_cast<ActorAnchorType>(m_data->attackanchor()));
    const ActorAttribute* att = e ? e->GetCom<ActorAttribute>() : nullptr;
    // A missing entity leaves att null, so this return also covers the uses of e below.
    if (!anchor || !att) return;
    const EntityGroup* own = e->GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    const engine::Vector3 p = anchor->position();
    const engine::Quaternion rot = anchor->rotation();
    const engine::Vector3 f = anchor->forward();
    const std::vector<engine::RaycastHit> hits = FindHits(*m_data, p, rot, AttackLayerMask::GetAttackMask(group));
    const ActorAnchor* anchors = e->GetCom<ActorAnchor>();
    auto effect = anchors ? anchors->GetEffect(m_data->hiteffectindex()) : nullptr;
    // One table is built per strike and passed to every victim of it.
    std::shared_ptr<AttTable> table = att->GetAtackAttribute();
    // Every hit was collected first: a hit may kill, and a death strips bodies and components.
    for (const engine::RaycastHit& h : hits) {
        // The reference is resolved again for each hit, since an earlier hit in this loop may have
        // removed the object.
        const engine::Collider* c = h.collider.Get();
        if (!c) continue;
        // Bodies without the attribute component get neither damage nor effect. A body that has it
        // but no life attribute still shows the hit effect.
        if (!ActorAttributeCompont::Of(c->gameObject())) continue;
        const engine::Vector3 at = c->transform().position();
        if (LifeAttribute* life = ActorAttributeCompont::LifeOf(c->gameObject())) life->DoAttack(0, *table, 1, at, f, group);
        CombatAssets::PlaceTimed(effect.get(), at, rot, kEffectSeconds);
    }
    // The first hit is first in the order of the physics query, not necessarily the nearest. If
    // its collider is gone after the damage loop, the camera does not shake.
    if (!m_data->isshake() || hits.empty()) return;
    const engine::Collider* first = hits.front().collider.Get();
    GameCamera* camera = GameMain::GetIns().gameCamera.Get();
    if (!first || !camera) return;
    const rec::ScreenShakeData& shake = m_data->screenshake().GetExtension(rec::screenShakeData);
    camera->ShakeCamera(first->transform().position(), static_cast<ShakeType>(shake.shaketype()), shake.shakepower(),
                        shake.shaketime());
}

}  // namespace game
