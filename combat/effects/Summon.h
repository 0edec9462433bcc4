#pragma once
// Summons: on authored frames from the window's start to its end, at the first frame and then
// every frameDelay + 1 frames, number monsters of the caster's faction appear on a ring of
// radius para around the caster (or its target), each with shares of the caster's Attack and Hp.
#include "combat/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/object/Ref.h"

namespace rec {
class SummonData;
}

namespace game {

class GameEntity;

class Summon : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    void Fire();
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::SummonData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_sumfram;
};

}  // namespace game
