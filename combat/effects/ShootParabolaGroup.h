#pragma once
// A lobbed volley: on authored frames from the window's start to before its end, at the first
// frame and then every shootframe + 1 frames, shootCount ballistic bullets are lobbed from the
// launch anchor to points around the target (Traget) or the caster, scattered at random or
// spread evenly on an arc.
#include "ShootParabolaGroupData.pb.h"
#include "combat/effects/RepeatingEffect.h"

namespace game {

class ShootParabolaGroup
    : public RepeatingEffect<rec::ShootParabolaGroupData, rec::shootParabolaGroupData, &rec::ShootParabolaGroupData::shootframe> {
private:
    void Fire() override;
};

}  // namespace game
