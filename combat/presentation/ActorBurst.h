#pragma once
// The energy burst's bonuses held for the window: the record's pairs and, when the actor's
// BurstCritDamageAdd is above 0.0001, a sure crit (Crit +1) with CritDmg raised by that value.
#include "ActorBurstData.pb.h"
#include "combat/presentation/BuffWindowEffect.h"

namespace game {

class ActorBurst : public BuffWindowEffect<rec::ActorBurstData, rec::actorBurstData> {
public:
    static constexpr float kMinBonus = 0.0001f;

protected:
    void Extend(AttributeBuff& buff, const ActorAttribute& att) override;
};

}  // namespace game
