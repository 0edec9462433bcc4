#pragma once
// Every period of more than 15 s makes the actor immune for `value` seconds through a timed
// buff of its own id; a shield still running when the next comes is refreshed to full length.
#include <string>

#include "combat/passive/PassiveEffectBase.h"
#include "engine/object/Ref.h"

namespace game {

class ActorAttribute;

class Shield30Second : public PassiveEffectBase {
public:
    static constexpr float kPeriodSeconds = 15;
    static constexpr int kShieldId = 1011;

    void Init(GameEntity& entity) override;
    void Update(float dt) override;

private:
    float m_dt = 0;
    std::string m_sheld;  // effect template of the shield
    engine::Ref<ActorAttribute> m_att;
    engine::Ref<GameEntity> m_entity;
};

}  // namespace game
