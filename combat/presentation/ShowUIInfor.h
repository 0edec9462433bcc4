#pragma once
// Opens a screen on top of the stack at the window's first frame and, unless the record keeps it,
// closes the first screen of that type at the end frame and again when the action ends (the
// second close finds nothing). The editor screens can never be opened from skill data.
#include "combat/actors/IActionEffect.h"

namespace rec {
class ShowUIInforData;
}

namespace game {

class ShowUIInfor : public IActionEffect {
public:
    // The editor screen types, refused.
    static constexpr int kFirstEditorType = 100;
    static constexpr int kLastEditorType = 105;

    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override;

private:
    bool Allowed() const;

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShowUIInforData* m_data = nullptr;
};

}  // namespace game
