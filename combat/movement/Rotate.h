#pragma once
// A spin: at the window's first authored frame the actor faces a start direction chosen by the
// record's start type and turned by startValue degrees; on each later authored frame up to the
// end frame that direction turns by addSpeed degrees more. A start type outside the set starts
// from a zero direction, which never turns the actor.
#include "combat/actors/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace rec {
class RotateData;
}

namespace game {

class ActorPhysics;
class GameEntity;

class Rotate : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    engine::Vector3 LookDir() const { return m_lookdir; }

private:
    engine::Vector3 StartDir() const;

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::RotateData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::Component> m_ai;
    engine::Ref<ActorPhysics> m_body;
    engine::Vector3 m_lookdir;
};

}  // namespace game
