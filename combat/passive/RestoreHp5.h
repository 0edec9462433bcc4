#pragma once
// Every period of more than 5 s heals the share RestoreHp5 of the missing life, when that heal is
// at least 1; the period restarts whether or not anything was healed.
#include "combat/passive/PassiveEffectBase.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;
class LifeAttribute;

class RestoreHp5 : public PassiveEffectBase {
public:
    static constexpr float kPeriodSeconds = 5;
    static constexpr float kMinHeal = 1;

    void Init(GameEntity& entity) override;
    void Update(float dt) override;

private:
    float m_dt = 0;
    engine::Ref<ActorAttribute> m_att;
    engine::Ref<LifeAttribute> m_life;
};

}  // namespace game
