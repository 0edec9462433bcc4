#pragma once
// Fires on the energy left of the skill in use (EnergyPercent - SkillToPercent): Big when the
// threshold is at or below it, Small when at or above it. Never fires without an energy gauge.
#include "combat/actors/TriggerBase.h"
#include "engine/object/Ref.h"

namespace game {

class EnergyAttribute;

class EnergyEmptyTrigger : public TriggerBase {
public:
    void Init(const rec::TriggerBaseData& tbd, StateBase& state) override;
    bool IsTrigger() override;

private:
    float m_value = 0;
    int m_type = 0;
    engine::Ref<EnergyAttribute> m_energy;
};

}  // namespace game
