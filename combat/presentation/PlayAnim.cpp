/*
 * Maps authored frames to a position on one animator layer. Init looks up the actor's AnimatorView
 * once and keeps it by reference. UpdateEffect and RepeatUpdateEffect share Apply, so the play
 * speed is passed on even when the frame has not changed.
 */
#include "combat/presentation/PlayAnim.h"

#include "PlayAnimData.pb.h"
#include "combat/bodies/AnimatorView.h"
#include "combat/base/CombatLog.h"
#include "combat/base/FrameState.h"
#include "combat/actors/StateBase.h"
#include "core/GameEntity.h"

namespace game {

void PlayAnim::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::playAnimData);
    GameEntity* e = state.GetGameEntity().Get();
    m_view = e ? e->GetCom<AnimatorView>() : nullptr;
}

// A window from frame 10 to 40 with repeatTime 2 gives 30 / 3 = 10 frames per pass.
float PlayAnim::FramesPerLoop(const rec::ActionEffectBase& aeb, const rec::PlayAnimData& data) {
    float divisor = data.repeattime() + 1;
    // Negated so that a NaN would take this branch too; repeatTime -1 lands here instead of
    // dividing by zero.
    if (!(divisor > 0)) {
        CombatLog::WarnOnce("PlayAnim \"" + data.clipname() + "\": repeatTime " + std::to_string(data.repeattime()) +
                            " gives no pass length; the clip plays once over the window");
        divisor = 1;
    }
    return static_cast<float>(aeb.endfram() - aeb.startfram()) / divisor;
}

void PlayAnim::Apply(int frame, float dtscale) {
    AnimatorView* view = m_view.Get();
    if (!view) return;
    const int fs = FrameState(*m_aeb, frame);
    if (fs >= 0 && fs <= 2)
        view->SetAnimData(m_data->layer(), m_data->clipname(), FramesPerLoop(*m_aeb, *m_data),
                          static_cast<float>(frame - m_aeb->startfram()), dtscale);
    else
        view->SetToDefaultAnim(m_data->layer(), false);
}

void PlayAnim::StopEffect() {
    if (AnimatorView* view = m_view.Get()) view->SetToDefaultAnim(m_data->layer(), true);
}

}  // namespace game
