#pragma once
// A monster turning towards its target at a limited rate: at the window's first frame (and its
// repeats) it faces the target (its forward without one); on every later logic step up to the
// end frame, when amingSpeed is above 0, the facing turns towards the target by at most
// amingSpeed radians and is asked again. With amingSpeed 0 it only faces the target at the start.
#include "combat/actors/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace rec {
class AimingTargetData;
}

namespace game {

class ActorPhysics;
class GameEntity;

class AimingTarget : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int frame, float dtscale) override { UpdateEffect(frame, dtscale); }
    void StopEffect() override {}

    engine::Vector3 LookDir() const { return m_lookdir; }

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::AimingTargetData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::Component> m_ai;
    engine::Ref<ActorPhysics> m_body;
    engine::Vector3 m_lookdir;
};

}  // namespace game
