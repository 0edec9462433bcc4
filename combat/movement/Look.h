#pragma once
// Facing where the player aims: on every logic step of the whole window the body looks along the
// aim direction of the record's command. Needs the actor's aim and body.
#include "combat/actors/IActionEffect.h"
#include "engine/object/Ref.h"

namespace rec {
class LookData;
}

namespace game {

class ActorAming;
class ActorPhysics;

class Look : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int frame, float dtscale) override { UpdateEffect(frame, dtscale); }
    void StopEffect() override {}

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::LookData* m_data = nullptr;
    engine::Ref<ActorAming> m_aming;
    engine::Ref<ActorPhysics> m_body;
};

}  // namespace game
