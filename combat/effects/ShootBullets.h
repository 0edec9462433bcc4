#pragma once
// A barrage: on authored frames from the window's start to before its end, at the first frame
// and then every shootframe + 1 frames, the entity fires from its launch anchor one bullet with a
// random spread of +-size degrees (Single), count bullets size degrees apart centred on the
// anchor's flat forward plus startDegree (Arc), or count parallel bullets size units apart
// (Line). Each bullet gets a fresh attack table of the entity.
#include "ShootBulletsData.pb.h"
#include "combat/effects/RepeatingEffect.h"

namespace game {

class ShootBullets
    : public RepeatingEffect<rec::ShootBulletsData, rec::shootBulletsData, &rec::ShootBulletsData::shootframe> {
private:
    void Fire() override;
};

}  // namespace game
