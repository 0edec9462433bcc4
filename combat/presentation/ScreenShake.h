#pragma once
// Shakes the level's camera at the window's first frame, from the actor's position.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class ScreenShakeData;
}

namespace game {

class GameEntity;

class ScreenShake : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ScreenShakeData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
