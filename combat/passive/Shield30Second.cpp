/*
 * Counts step time and hands the entity's own PassiveEffect a timed Immune buff after each period.
 * The passive keeps no track of the buff, which from then on runs in that component's list.
 */
#include "combat/passive/Shield30Second.h"

#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/passive/DynamicAddAtt.h"
#include "combat/passive/PassiveEffect.h"
#include "core/GameEntity.h"

namespace game {

void Shield30Second::Init(GameEntity& entity) {
    auto config = AttDataConfig::GetIns();
    m_sheld = config ? config->wudieffect() : std::string();
    m_att = entity.GetCom<ActorAttribute>();
    m_entity = &entity;
}

void Shield30Second::Update(float dt) {
    m_dt += dt;
    if (m_dt <= kPeriodSeconds) return;
    m_dt = 0;
    GameEntity* entity = m_entity.Get();
    ActorAttribute* att = m_att.Get();
    PassiveEffect* passive = entity ? entity->GetCom<PassiveEffect>() : nullptr;
    if (!passive || !att) return;
    // The fixed id makes a second shield overlap the running one instead of joining the list
    // beside it.
    passive->AddDynamicEffectBase(kShieldId, DynamicAddAtt::Creat(kShieldId, *att, AttType::Immune, 1, 1, value, m_sheld));
}

}  // namespace game
