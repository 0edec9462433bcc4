/*
 * Gives a single heal at the window's first frame, sized from the actor's Hp attribute and not
 * from its missing life. Later frames do nothing.
 */
#include "combat/presentation/AddLife.h"

#include "AddLifeData.pb.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/base/FrameState.h"
#include "combat/actors/LifeAttribute.h"
#include "combat/actors/StateBase.h"
#include "combat/presentation/HealLife.h"
#include "core/GameEntity.h"

namespace game {

void AddLife::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::addLifeData);
    GameEntity* e = state.GetGameEntity().Get();
    m_life = e ? e->GetCom<LifeAttribute>() : nullptr;
    m_att = e ? e->GetCom<ActorAttribute>() : nullptr;
}

void AddLife::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) != 0) return;
    LifeAttribute* life = m_life.Get();
    const ActorAttribute* att = m_att.Get();
    if (!life || !att) return;
    // addpercent is used as a fraction: 0.25 with Hp 800 heals 200.
    HealLife(*life, m_data->addpercent() * att->GetAttribute(AttType::Hp));
}

}  // namespace game
