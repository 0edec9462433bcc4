#pragma once
// ImmunityDamage for the player's hero, whoever plays the action: the hero is looked up when the
// window opens. If the hero is replaced meanwhile, the new hero's counter is left alone.
#include "combat/presentation/ImmunityDamage.h"

namespace game {

class PlayerImmunityDamage : public ImmunityDamage {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;

protected:
    LifeAttribute* Subject() override;
};

}  // namespace game
