/*
 * Init does all the work: it keeps the record and the state as an action, and only the WeaponAtt
 * type goes on to change the frame count.
 */
#include "combat/effects/ActionScale.h"

#include <cmath>

#include "ActionScaleData.pb.h"
#include "combat/actors/ActionState.h"
#include "combat/actors/ActorAttribute.h"
#include "core/GameEntity.h"

namespace game {

void ActionScale::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_data = &aeb.GetExtension(rec::actionScaleData);
    m_act = dynamic_cast<ActionState*>(&state);
    if (m_data->actionscaletype() == rec::ActionScaleData::WeaponAtt) WeaponAttScale();
}

void ActionScale::WeaponAttScale() {
    if (!m_act) return;
    GameEntity* e = m_act->GetGameEntity().Get();
    const ActorAttribute* att = e ? e->GetCom<ActorAttribute>() : nullptr;
    if (!att) return;
    const auto type = static_cast<AttType>(m_data->weaponatt());
    const float v = att->GetAttribute(type);
    if (v <= 0) return;
    // With value 1 the length is 30 frames; as WeaponSpeed with AttackSpeed 2 it is 30 / 2 = 15. A
    // value of 0.02 floors to 0 and is raised to 1 below.
    float s = v * 30;
    if (type == AttType::WeaponSpeed) {
        const float a = att->GetAttribute(AttType::AttackSpeed);
        if (a <= 0) return;
        s = s / a;
    }
    int n = static_cast<int>(std::floor(s));
    if (n <= 1) n = 1;
    m_act->SetPlayFrameCount(n);
}

}  // namespace game
