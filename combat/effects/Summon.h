#pragma once
// Summons: on authored frames from the window's start to its end, at the first frame and then
// every frameDelay + 1 frames, number monsters of the caster's faction appear on a ring of
// radius para around the caster (or its target), each with shares of the caster's Attack and Hp.
#include "SummonData.pb.h"
#include "combat/effects/RepeatingEffect.h"

namespace game {

class Summon
    : public RepeatingEffect<rec::SummonData, rec::summonData, &rec::SummonData::framedelay, true> {
private:
    void Fire() override;
};

}  // namespace game
