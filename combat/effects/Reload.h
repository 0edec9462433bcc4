#pragma once
// The reload: the reload bar shows over the action's window (filling over ReloadSpeed seconds
// from the start frame, placed above the entity on the HUD), and at the window's end frame the
// current weapon's clip is refilled to ClipNumber (rounded down) and shown on the gauge. A reload
// cut short before its end frame leaves the clip as it was. Without the bar template or a HUD the
// bar is left out; the clip still refills.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class ReloadData;
}

namespace game {

class GameEntity;
class ReloadBar;

class Reload : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    // Destroys the bar.
    void StopEffect() override;

    ReloadBar* Bar() const { return m_bar.Get(); }
    static constexpr float kBarRaise = 100;

private:
    void Show(bool show);
    void Place();
    void Refill();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ReloadData* m_data = nullptr;  // no fields yet
    engine::Ref<GameEntity> m_entity;
    engine::Ref<ReloadBar> m_bar;
};

}  // namespace game
