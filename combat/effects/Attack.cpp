#include "combat/effects/Attack.h"

#include <algorithm>
#include <cmath>

#include "AttackData.pb.h"
#include "combat/ActorAttribute.h"
#include "combat/AttackLayerMask.h"
#include "combat/EntityGroup.h"
#include "combat/FrameState.h"
#include "combat/LifeAttribute.h"
#include "combat/StateBase.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"

namespace game {
namespace {
constexpr float kBodyRadius = 0.5f;

// Distance from point p to the segment a..b.
float SegmentDistance(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? std::clamp(engine::Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

bool InShape(const rec::AttackData& data, engine::Vector3 p, engine::Vector3 pos, engine::Vector3 forward) {
    const float distance = static_cast<float>(data.attackdistance());
    switch (data.attackrangetype()) {
        case rec::AttackData::Circle:
            return SegmentDistance(p, pos, pos + forward * distance) <= data.attackround() * 0.5f + kBodyRadius;
        case rec::AttackData::Rect: {
            engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up(), forward).normalized();
            engine::Vector3 d = p - (pos + forward * (distance * 0.5f));
            return std::fabs(engine::Vector3::Dot(d, forward)) <= distance * 0.5f + kBodyRadius &&
                   std::fabs(engine::Vector3::Dot(d, right)) <= data.attackround() * 0.5f + kBodyRadius &&
                   std::fabs(d.y) <= 1 + kBodyRadius;
        }
        case rec::AttackData::Ring: {
            float r = (p - pos).magnitude();
            return r <= distance * 0.5f + kBodyRadius && r > data.attackround() * 0.5f;
        }
    }
    return false;
}
}  // namespace

void Attack::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::attackData);
    m_entity = state.GetGameEntity();
    m_attackfram = 0;
}

void Attack::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs != 0 && fs != 1) return;
    if (m_attackfram > 0) {
        --m_attackfram;
        return;
    }
    m_attackfram = m_data->attackframe();
    Fire();
}

std::vector<engine::Ref<LifeAttribute>> Attack::FindHits(const GameEntity& attacker, const rec::AttackData& data,
                                                         engine::Vector3 pos, engine::Vector3 forward) {
    std::vector<engine::Ref<LifeAttribute>> hits;
    const EntityGroup* own = attacker.GetCom<EntityGroup>();
    const int mask = own ? AttackLayerMask::GetGroupMask(own->Group) : 0;
    SystemTemplate* groups = GameMain::GetIns().GetSystem(GameComType::EntityGroup);
    if (!mask || !groups) return hits;
    for (engine::ObjectId id : groups->GetComList()) {
        auto* g = dynamic_cast<EntityGroup*>(SystemTemplate::Resolve(id));
        if (!g || !(static_cast<int>(g->Group) & mask)) continue;
        GameEntity* e = g->GetGameEntity().Get();
        if (!AttackLayerMask::CanAminCheck(e)) continue;
        if (InShape(data, e->transform().position(), pos, forward)) hits.emplace_back(e->GetCom<LifeAttribute>());
    }
    return hits;
}

void Attack::Fire() {
    GameEntity* e = m_entity.Get();
    const ActorAttribute* att = e ? e->GetCom<ActorAttribute>() : nullptr;
    if (!att) return;
    const EntityGroup* own = e->GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    const engine::Vector3 pos = e->transform().position();
    const engine::Vector3 forward = e->transform().forward();
    std::shared_ptr<AttTable> table = att->GetAtackAttribute();
    // Collected first: a hit may kill, and a death changes the faction list being walked.
    for (const engine::Ref<LifeAttribute>& hit : FindHits(*e, *m_data, pos, forward))
        if (LifeAttribute* life = hit.Get()) life->DoAttack(0, *table, 1, life->transform().position(), forward, group);
}

}  // namespace game
