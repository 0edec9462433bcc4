/*
 * Sets StopFrame on the listed systems again at each new frame of the window. Nothing here clears
 * the flag or undoes it when the action ends.
 */
#include "combat/presentation/StopGameSystem.h"

#include "StopGameSystemData.pb.h"
#include "combat/base/FrameState.h"
#include "core/GameMain.h"

namespace game {

void StopGameSystem::Init(const rec::ActionEffectBase& aeb, StateBase&) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::stopGameSystemData);
}

void StopGameSystem::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    GameMain& root = GameMain::GetIns();
    // A kind without a system is skipped.
    for (int kind : m_data->stopcoms())
        if (SystemTemplate* system = root.GetSystem(static_cast<GameComType>(kind))) system->StopFrame = true;
}

}  // namespace game
