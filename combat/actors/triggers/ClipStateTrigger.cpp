/*
 * Fixes the authored clip state and the frame condition in Init, then reads the weapon's clip and
 * the attribute anew at each test.
 */
#include "combat/actors/triggers/ClipStateTrigger.h"

#include <cmath>

#include "TriggerBaseData.pb.h"
#include "combat/actors/ActionState.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/IWeaponClip.h"
#include "core/GameComCast.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"

namespace game {

void ClipStateTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    m_clipState = tbd.clipstatetriggerdata().clipstate();
    m_isActionEnd = tbd.clipstatetriggerdata().isactionend();
    m_act = dynamic_cast<ActionState*>(&state);
    if (GameEntity* e = state.GetGameEntity().Get()) {
        m_weapon = e->GetGameComponent(GameComType::ActorWeapon);
        m_att = e->GetCom<ActorAttribute>();
    }
}

bool ClipStateTrigger::IsTrigger() {
    // Holds back only while an action is still short of its end; on a state that is not an action
    // the clip alone decides, even with isActionEnd.
    if (m_isActionEnd && m_act && m_act->GetCurrectFrame() < m_act->FrameCount()) return false;
    auto* weapon = GameComCast::As<IWeaponClip>(m_weapon.Get());
    int clip = 0;
    if (!weapon || !weapon->GetCurrectClip(clip)) return false;
    switch (m_clipState) {
        case rec::ClipStateTriggerData::ClipEmpty: return clip <= 0;
        case rec::ClipStateTriggerData::ClipFull: {
            const ActorAttribute* att = m_att.Get();
            // An attribute of 30.7 gives 30, so a clip of 30 fires and 31 does not. Without the
            // attribute full is 0, which the test for clip > 0 keeps from ever matching.
            const int full = att ? static_cast<int>(std::floor(att->GetAttribute(AttType::ClipNumber))) : 0;
            return clip > 0 && clip == full;
        }
        default: return false;
    }
}

}  // namespace game
