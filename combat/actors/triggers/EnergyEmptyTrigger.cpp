/*
 * Takes the threshold and the direction from the record in Init and compares them with the
 * entity's energy at each test.
 */
#include "combat/actors/triggers/EnergyEmptyTrigger.h"

#include "TriggerBaseData.pb.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void EnergyEmptyTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    m_value = tbd.energyemptytriggerdata().energyvalue();
    m_type = tbd.energyemptytriggerdata().equiptype();
    if (GameEntity* e = state.GetGameEntity().Get()) m_energy = e->GetCom<EnergyAttribute>();
}

bool EnergyEmptyTrigger::IsTrigger() {
    const EnergyAttribute* energy = m_energy.Get();
    if (!energy) return false;
    // EnergyPercent 0.75 and SkillToPercent 0.5 leave 0.25: a threshold of 0.1 fires Big only, 0.5
    // Small only, and 0.25 fires both.
    const float e = energy->EnergyPercent - energy->SkillToPercent;
    switch (m_type) {
        case rec::EnergyEmptyTriggerData::Big: return m_value <= e;
        case rec::EnergyEmptyTriggerData::Small: return m_value >= e;
        default: return false;
    }
}

}  // namespace game
