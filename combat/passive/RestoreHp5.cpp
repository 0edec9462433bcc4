/*
 * Counts step time and, once a period has passed, turns part of the missing life into a heal sent
 * through the damage path as negative Attack.
 */
#include "combat/passive/RestoreHp5.h"

#include "combat/actors/ActorAttribute.h"
#include "combat/actors/LifeAttribute.h"
#include "core/GameEntity.h"

namespace game {

void RestoreHp5::Init(GameEntity& entity) {
    m_att = entity.GetCom<ActorAttribute>();
    m_life = entity.GetCom<LifeAttribute>();
}

void RestoreHp5::Update(float dt) {
    m_dt += dt;
    if (m_dt <= kPeriodSeconds) return;
    m_dt = 0;
    ActorAttribute* att = m_att.Get();
    LifeAttribute* life = m_life.Get();
    if (!att || !life) return;
    // With RestoreHp5 0.1, Hp 1000 and current life 400 the heal is 60; at life 995 it is 0.5,
    // below kMinHeal, and is skipped.
    const float heal = att->GetAttribute(AttType::RestoreHp5) * (att->GetAttribute(AttType::Hp) - life->GetCurrectLife());
    if (heal < kMinHeal) return;
    const AttTable table{{AttType::Attack, -heal}};
    life->DoAttack(0, table, 1, life->transform().position(), engine::Vector3{}, EntityGroupType::Player);
}

}  // namespace game
