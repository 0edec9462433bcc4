/*
 * Opens and closes a screen by its type number through ActionScreens. The end frame and the
 * action's end share StopEffect, and both directions pass through Allowed.
 */
#include "combat/presentation/ShowUIInfor.h"

#include <string>

#include "ShowUIInforData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/base/FrameState.h"
#include "combat/presentation/ActionScreens.h"

namespace game {

void ShowUIInfor::Init(const rec::ActionEffectBase& aeb, StateBase&) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::showUIInforData);
}

bool ShowUIInfor::Allowed() const {
    const int type = m_data->uitype();
    // Both bounds are refused: 99 and 106 pass, 100 and 105 do not.
    if (type < kFirstEditorType || type > kLastEditorType) return true;
    CombatLog::WarnOnce("ShowUIInfor: skill data may not open the editor screen " + std::to_string(type) + "; refused");
    return false;
}

void ShowUIInfor::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs == 0) {
        if (Allowed()) ActionScreens::Open(m_data->uitype());
    } else if (fs == 2) {
        StopEffect();
    }
}

void ShowUIInfor::StopEffect() {
    // A refused type is not closed either, so an editor screen opened elsewhere stays up.
    if (m_data->notremoveinactionend() || !Allowed()) return;
    ActionScreens::Close(m_data->uitype());
}

}  // namespace game
