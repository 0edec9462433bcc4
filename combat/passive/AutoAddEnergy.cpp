/*
 * Banks step time and pays out one second at a time: three steps of 0.4 leave 0.2.
 */
#include "combat/passive/AutoAddEnergy.h"

#include "combat/actors/EnergyAttribute.h"
#include "core/GameEntity.h"

namespace game {

void AutoAddEnergy::Init(GameEntity& entity) { m_energy = entity.GetCom<EnergyAttribute>(); }

void AutoAddEnergy::Update(float dt) {
    m_dt += dt;
    if (m_dt < 1) return;
    // The second is spent even when there is no gauge to fill.
    m_dt -= 1;
    if (EnergyAttribute* energy = m_energy.Get()) energy->AddEnergy(value);
}

}  // namespace game
