#pragma once
// Shows a range marker under the actor at the window's first frame, for showTime seconds: a
// marker template of the actor's anchors made a child of the actor, 0.1 above its feet, scaled by
// the actor's attack range (round markers; 1 when the range is not above 0) or by width and
// length (box markers).
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class ShowRangeData;
}

namespace game {

class GameEntity;

class ShowRange : public IActionEffect {
public:
    static constexpr float kHeight = 0.1f;

    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Show();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShowRangeData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
