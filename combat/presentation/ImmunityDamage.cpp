/*
 * Holds one count of the actor's Immunity while the window runs. UpdateEffect calls Raise or Lower
 * on every frame by the window state, and m_hasAdd makes repeats harmless, so one window adds at
 * most one.
 */
#include "combat/presentation/ImmunityDamage.h"

#include "ImmunityDamageData.pb.h"
#include "combat/base/FrameState.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void ImmunityDamage::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    // The kind's record has no fields; reading it keeps the record known to readers of skill text.
    (void)aeb.GetExtension(rec::immunityDamageData);
    GameEntity* e = state.GetGameEntity().Get();
    m_life = e ? e->GetCom<LifeAttribute>() : nullptr;
    m_raised = nullptr;
    m_hasAdd = false;
}

LifeAttribute* ImmunityDamage::Subject() { return m_life.Get(); }

void ImmunityDamage::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs == 0 || fs == 1)
        Raise();
    else
        Lower();
}

void ImmunityDamage::Raise() {
    if (m_hasAdd) return;
    LifeAttribute* life = Subject();
    if (!life) return;
    // A counter, not a flag, so overlapping windows each add one and immunity lasts until the last
    // is lowered.
    ++life->Immunity;
    m_raised = life;
    m_hasAdd = true;
}

void ImmunityDamage::Lower() {
    if (!m_hasAdd) return;
    // Lowers the component that was raised, not whatever Subject gives now; if it is gone, only
    // the bookkeeping is reset.
    if (LifeAttribute* life = m_raised.Get()) --life->Immunity;
    m_raised = nullptr;
    m_hasAdd = false;
}

}  // namespace game
