#pragma once
// A lobbed shot: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, one ballistic bullet is lobbed from the launch anchor to
// a random point within targetRadius of the target (Traget) or of the caster (otherwise).
#include "ShootParabolaData.pb.h"
#include "combat/effects/RepeatingEffect.h"

namespace game {

class ShootParabola
    : public RepeatingEffect<rec::ShootParabolaData, rec::shootParabolaData, &rec::ShootParabolaData::shootframe> {
private:
    void Fire() override;
};

}  // namespace game
