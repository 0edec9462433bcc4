/*
 * Takes energy from the gauge on each frame inside the window, slowed by the actor's
 * BurstTimeRate. The rate is read anew each time, so a bonus gained during the burst changes the
 * drain from the next frame on.
 */
#include "combat/presentation/ConsumeEnergy.h"

#include <string>

#include "ConsumeEnergyData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/CombatLog.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void ConsumeEnergy::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::consumeEnergyData);
    GameEntity* e = state.GetGameEntity().Get();
    m_energy = e ? e->GetCom<EnergyAttribute>() : nullptr;
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
}

void ConsumeEnergy::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs != 0 && fs != 1) return;
    EnergyAttribute* energy = m_energy.Get();
    const ActorAttribute* att = m_att.Get();
    if (!energy || !att) return;
    float divisor = att->GetAttribute(AttType::BurstTimeRate) + 1;
    // Written as a negated test so that NaN is caught along with 0 and negatives; a rate of -1
    // gives divisor 0 and lands here.
    if (!(divisor > 0)) {
        CombatLog::WarnOnce("ConsumeEnergy: BurstTimeRate " + std::to_string(divisor - 1) +
                            " gives no drain rate; the gauge drains at the base rate");
        divisor = 1;
    }
    // A consumevalue of 10 at rate 0.25 drains 10 / 1.25 = 8 points per frame.
    energy->UseEnergy(m_data->consumevalue() / divisor);
}

}  // namespace game
