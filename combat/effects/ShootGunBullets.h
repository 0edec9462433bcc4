#pragma once
// One shot of the holder's current gun at the window's start frame: it takes one round from the
// clip (and shows it), gains energy, and fires the gun's bullet along the holder's flat forward
// with a random spread, plus the parallel and slanted extra bullets of the ForwardBullet and
// SlantBullet attributes; then the camera shakes at the muzzle. All bullets of the volley are
// handed the same attack table (each takes its own copy). An empty clip or a gun without muzzle
// fires nothing.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class ShootGunBulletsData;
}

namespace game {

class ActionState;
class ActorAttribute;
class EnergyAttribute;
class GameEntity;

class ShootGunBullets : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    static constexpr float kParallelSpacing = 0.5f;
    static constexpr float kSlantStep = 15;

private:
    void Fire();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::ShootGunBulletsData* m_data = nullptr;
    ActionState* m_act = nullptr;  // the running action, when the state is one
    engine::Ref<GameEntity> m_entity;
    engine::Ref<EnergyAttribute> m_energy;
    engine::Ref<ActorAttribute> m_aa;
};

}  // namespace game
