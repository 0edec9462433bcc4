#pragma once
// Removes the actor at the window's first frame: the entity is queued with the game root and
// released at the end of the frame. (Code that includes this header calls the engine's
// destruction as engine::Destroy.)
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class GameEntity;

class Destroy : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
