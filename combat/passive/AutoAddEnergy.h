#pragma once
// Adds `value` energy points every full second of step time; the remainder carries over. Does
// nothing while the entity has no energy gauge (the energy skill still locked).
#include "combat/passive/PassiveEffectBase.h"
#include "engine/object/Ref.h"

namespace game {

class EnergyAttribute;

class AutoAddEnergy : public PassiveEffectBase {
public:
    void Init(GameEntity& entity) override;
    // At most one addition per step.
    void Update(float dt) override;

private:
    engine::Ref<EnergyAttribute> m_energy;
    float m_dt = 0;
};

}  // namespace game
