/*
 * Answers attribute queries from a current table plus a list of live buffs, and settles damage
 * with them. Init loads the defaults, and ResetHeroAttribute rebuilds the table from those
 * defaults and the hero's sources. An attacker exports its values with GetAtackAttribute, and the
 * target's CalculateDamage turns such a table into a signed change of life.
 */
#include "combat/actors/ActorAttribute.h"

#include <algorithm>

#include "ComData.pb.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/HeroAttributeSource.h"
#include "combat/actors/IPassiveEffect.h"
#include "combat/actors/TotalAttData.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "engine/math/Mathf.h"

namespace game {

void ActorAttribute::Init(GameEntity& gameEntity, const rec::ComData* cd) {
    m_defaults.Clear();
    if (cd && cd->has_actorattributedata())
        m_defaults = AttTable::FromRecord(cd->actorattributedata().defaultatts(), "ActorAttributeData of " + gameEntity.gameObject().name());
    m_attributes = m_defaults;
    m_addBuffDatas.clear();
}

bool ActorAttribute::HasBaseAttribute(AttType type) const {
    if (m_attributes.Has(type)) return true;
    for (const auto& b : m_addBuffDatas)
        if (b->atts.Has(type)) return true;
    return false;
}

float ActorAttribute::GetBaseAttribute(AttType type) const {
    float v = m_attributes.Get(type);
    for (const auto& b : m_addBuffDatas)
        if (const float* x = b->atts.Find(type)) v += *x;
    return v;
}

float ActorAttribute::GetAttribute(AttType type) const {
    // A type with no base value gives 0 even when its rate partner is present.
    if (!HasBaseAttribute(type)) return 0;
    float v = GetBaseAttribute(type);
    auto partner = AttTypes::RatePartner(type);
    if (!partner || !HasBaseAttribute(partner->rate)) return v;
    float r = GetBaseAttribute(partner->rate);
    return partner->inverted ? AttTypes::InvertedRateRule(v, r) : AttTypes::RateRule(v, r);
}

int ActorAttribute::GetRoundIntAttribute(AttType type) const { return engine::Mathf::RoundToInt(GetAttribute(type)); }

std::shared_ptr<AttTable> ActorAttribute::GetAtackAttribute() const {
    auto t = std::make_shared<AttTable>();
    constexpr int kFirst = static_cast<int>(AttType::Attack), kLast = static_cast<int>(AttType::DamageAddDamage);
    t->Reserve(kLast - kFirst + 1);
    for (int k = kFirst; k <= kLast; ++k)
        t->Set(static_cast<AttType>(k), GetAttribute(static_cast<AttType>(k)));
    float attack = t->Get(AttType::Attack);
    // The test matters because a missing attribute reads as 0 and would wipe out the attack. With
    // it present, attack 100 and weapon damage 1.5 give 150.
    if (HasBaseAttribute(AttType::WeaponDamage)) attack *= GetAttribute(AttType::WeaponDamage);
    if (HasBaseAttribute(AttType::DamageAddRate)) attack = GetRateValue(attack, GetAttribute(AttType::DamageAddRate));
    t->Set(AttType::Attack, attack);
    return t;
}

void ActorAttribute::AddBuffData(std::shared_ptr<AttributeBuff> buff) {
    if (buff) m_addBuffDatas.push_back(std::move(buff));
}

void ActorAttribute::RemoveAddBuffData(const AttributeBuff* buff) {
    auto it = std::find_if(m_addBuffDatas.begin(), m_addBuffDatas.end(), [buff](const auto& b) { return b.get() == buff; });
    if (it != m_addBuffDatas.end()) m_addBuffDatas.erase(it);
}

// Lasts until Init or ResetHeroAttribute replaces the table; buffs still add on top.
void ActorAttribute::ChangeBaseAtt(AttType type, float value) { m_attributes.Set(type, value); }

void ActorAttribute::ResetHeroAttribute() {
    TotalAttData::GetIns().ReloadTotalAtt();
    const HeroAttributeSource& src = HeroAttributeSource::Get();
    // Starts from the defaults, not the current table, so repeated resets do not stack the same
    // bonuses.
    AttTable t = m_defaults;
    t.AddTable(src.EquipAtts());
    if (GameEntity* e = GetGameEntity().Get()) t.AddTable(src.WeaponAtts(*e));
    t.AddTable(src.TalentAtts());
    if (src.HasRun())
        for (const auto& [type, value] : src.RunAttBuffs()) t.Add(type, value);
    m_attributes = std::move(t);
    // Runs once the new table is in place, so a passive that reads attributes during its reset
    // gets the rebuilt values.
    if (GameEntity* e = GetGameEntity().Get())
        if (auto* passive = e->GetGameComAs<IPassiveEffect>(GameComType::PassiveEffect)) passive->ResetPassiveEffect();
}

DamageData ActorAttribute::CalculateDamage(const AttTable& attack, float mul) const {
    const float* att = attack.Find(AttType::Attack);
    if (!att) return {};
    // Negative attack heals, and is settled before immunity and dodge can stop it: -20 with mul
    // 1.5 gives +30.
    if (*att < 0) return {DamageResultType::AddLife, -(*att * mul)};
    if (GetRoundIntAttribute(AttType::Immune) > 0) return {};
    // Dodge takes the first random draw, and crit takes a second only if the attack table has a
    // crit entry; pinned sequences depend on this order.
    if (CombatRandom::Value01() < GetAttribute(AttType::Dodge)) return {DamageResultType::Miss, 0};
    DamageResultType kind = DamageResultType::Normal;
    float base = *att;
    if (const float* crit = attack.Find(AttType::Crit)) {
        if (CombatRandom::Value01() < *crit) {
            kind = DamageResultType::Crit;
            base = *att * attack.Get(AttType::CritDmg);
        }
    }
    // Damage is negative. Base 100, mul 1, reduction 0.2, increase 0.1 and armor reduction 0.5
    // give -(100 x 0.9 x 0.5) = -45.
    float value = -(base * mul * (1 - GetAttribute(AttType::DamageReduction) + GetAttribute(AttType::DamageIncrease)) *
                    (1 - GetAttribute(AttType::ArmorDamageReduction)));
    return {kind, value};
}

}  // namespace game
