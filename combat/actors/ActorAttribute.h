#pragma once
// One actor's attributes: its own base table (a private copy of the template's defaults, or the
// hero's rebuilt table) and a stack of pushed bundles. Every combat number is read here.
#include <memory>
#include <vector>

#include "combat/tables/AttTable.h"
#include "combat/tables/AttributeBuff.h"
#include "combat/base/DamageData.h"
#include "core/GameCom.h"

namespace game {

class ActorAttribute : public GameCom {
public:
    ActorAttribute() : GameCom(GameComType::ActorAttribute) {}

    // Takes a copy of the record's defaults as the base table; a missing record gives an empty one.
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;

    // --- Readings ---
    // The attribute as the game uses it: 0 unless the base table or a bundle holds the type, else
    // base plus bundles, scaled by the rate partner's base reading when the partner is present.
    float GetAttribute(AttType type) const;
    // GetAttribute rounded to the nearest integer, ties to even.
    int GetRoundIntAttribute(AttType type) const;
    bool HasBaseAttribute(AttType type) const;
    // The base value (0 when absent) plus every pushed bundle's value.
    float GetBaseAttribute(AttType type) const;
    static float GetRateValue(float value, float rate) { return AttTypes::RateRule(value, rate); }
    // A new attack table: every type Attack..DamageAddDamage (zeros included), Attack scaled by
    // the weapon damage and the global damage rate when present.
    std::shared_ptr<AttTable> GetAtackAttribute() const;
    const AttTable& BaseTable() const { return m_attributes; }

    // --- Changes ---
    // Pushes a bundle; the same bundle pushed twice counts twice.
    void AddBuffData(std::shared_ptr<AttributeBuff> buff);
    // Removes the first occurrence of that very bundle.
    void RemoveAddBuffData(const AttributeBuff* buff);
    size_t BuffCount() const { return m_addBuffDatas.size(); }
    // Sets the type in this actor's base table (other actors of the template are untouched).
    void ChangeBaseAtt(AttType type, float value);
    // Rebuilds the hero's base table from the template, equipment, weapon, talents and run buffs;
    // the pushed bundles stay.
    void ResetHeroAttribute();

    // The defender-side damage roll of an attack table with a multiplier.
    DamageData CalculateDamage(const AttTable& attack, float mul) const;

private:
    AttTable m_defaults;    // the template's defaults, the start of every hero rebuild
    AttTable m_attributes;  // the base table
    std::vector<std::shared_ptr<AttributeBuff>> m_addBuffDatas;
};

}  // namespace game
