/*
 * Turns the wait into an absolute end time in Init, so each test is one comparison with the game
 * clock. The wait therefore counts from the call of Init, and a later change of the AI's delay has
 * no effect.
 */
#include "combat/actors/triggers/TimeTrigger.h"

#include "TriggerBaseData.pb.h"
#include "combat/actors/IAiTarget.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"
#include "core/IGameCom.h"
#include "core/GameMain.h"

namespace game {

void TimeTrigger::Init(const rec::TriggerBaseData& tbd, StateBase& state) {
    const rec::TimeTriggerData& data = tbd.timetriggerdata();
    const float start = GameMain::GetIns().GameTime;
    switch (data.delaytimetype()) {
        // Started at 12 with a wait of 1.5, it fires from 13.5 on, that moment included.
        case rec::TimeTriggerData::TimeValue: m_endTime = start + data.waittime(); break;
        case rec::TimeTriggerData::AiAttackDelay: {
            float delay = 0;
            if (GameEntity* e = state.GetGameEntity().Get())
                if (auto* ai = e->GetGameComAs<IAiTarget>(GameComType::ActorAi)) delay = ai->AttackDelay();
            m_endTime = start + delay;
            break;
        }
        default: m_endTime = 0; break;
    }
}

bool TimeTrigger::IsTrigger() { return m_endTime <= GameMain::GetIns().GameTime; }

}  // namespace game
