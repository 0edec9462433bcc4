#pragma once
// Heals the actor by addpercent of its Hp at the window's first frame.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class AddLifeData;
}

namespace game {

class ActorAttribute;
class LifeAttribute;

class AddLife : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::AddLifeData* m_data = nullptr;
    engine::Ref<LifeAttribute> m_life;
    engine::Ref<ActorAttribute> m_att;
};

}  // namespace game
