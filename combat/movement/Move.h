#pragma once
// Walking by the player's joystick: on every logic step of the whole window the body walks along
// the player faction's Move direction at move speed; no direction stops it. Needs the actor's
// command machine and body.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace game {

class ActorCommand;
class ActorPhysics;

class Move : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int frame, float dtscale) override { UpdateEffect(frame, dtscale); }
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    engine::Ref<ActorCommand> m_command;
    engine::Ref<ActorPhysics> m_body;
};

}  // namespace game
