/*
 * Fires once, at the window's first frame: it switches the energy gauge to use and then gives the
 * optional heal. Init only collects the actor's components, and each is checked again when the
 * frame comes.
 */
#include "combat/presentation/ActorBrustStart.h"

#include "ActorBrustStartData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/base/FrameState.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "combat/presentation/HealLife.h"
#include "core/GameEntity.h"

namespace game {

void ActorBrustStart::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    (void)aeb.GetExtension(rec::actorBrustStartData);  // no fields
    GameEntity* e = state.GetGameEntity().Get();
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
    m_life = e ? e->GetCom<LifeAttribute>() : nullptr;
    m_energy = e ? e->GetCom<EnergyAttribute>() : nullptr;
}

void ActorBrustStart::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) != 0) return;
    // Comes before the attribute and life checks, so an actor lacking either still starts its
    // burst.
    if (EnergyAttribute* energy = m_energy.Get()) energy->StartUseEnergy();
    const ActorAttribute* att = m_att.Get();
    LifeAttribute* life = m_life.Get();
    if (!att || !life) return;
    const float restore = att->GetAttribute(AttType::BurstRestoreHp);
    // With BurstRestoreHp 0.2 and Hp 1000 the heal is 200, whatever life is missing.
    if (restore > kMinRestore) HealLife(*life, restore * att->GetAttribute(AttType::Hp));
}

}  // namespace game
