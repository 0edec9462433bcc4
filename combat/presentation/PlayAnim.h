#pragma once
// Drives one animator layer in step with the action: inside the window the layer plays the named
// clip, the window split into repeatTime + 1 equal passes counted in authored frames, at the
// current frame within the window and the action's play speed; outside it the layer goes back to
// its default unless something set it this step; when the action ends the layer is released.
// The only kind that also acts on logic steps that reach no new authored frame.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class PlayAnimData;
}

namespace game {

class AnimatorView;

class PlayAnim : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override { Apply(frame, dtscale); }
    void RepeatUpdateEffect(int frame, float dtscale) override { Apply(frame, dtscale); }
    void StopEffect() override;

    // Authored frames per pass of the clip; a divisor repeatTime + 1 that is not above 0 counts
    // as 1 (with a log line).
    static float FramesPerLoop(const rec::ActionEffectBase& aeb, const rec::PlayAnimData& data);

private:
    void Apply(int frame, float dtscale);

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::PlayAnimData* m_data = nullptr;
    engine::Ref<AnimatorView> m_view;
};

}  // namespace game
