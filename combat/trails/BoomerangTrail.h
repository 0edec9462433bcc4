#pragma once
// Out, hover, back: the flight loses drag per second until it is below 0.05, hovers for
// holdTime, then comes back along the reversed launch, gaining drag per second up to its launch
// speed, turning towards the anchor at one radian per second when it returns to the anchor.
// With isBackDestroy it ends on arrival (within 0.5) or after maxDestroyTime instead of after the
// bullet's lifetime.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class BoomerangTrail : public Trail {
public:
    enum Step { Outward = 0, Hovering = 1, Returning = 2 };

    explicit BoomerangTrail(const rec::BoomerangTrailData& data) : m_data(data) {}
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    bool LifeTimeUpdate(float dt) override;
    void Update(engine::Rigidbody& rig, float dt) override;
    Step CurrentStep() const { return m_step; }

    static constexpr float kStopSpeed = 0.05f;
    static constexpr float kArrivalSqr = 0.25f;

private:
    rec::BoomerangTrailData m_data;
    Step m_step = Outward;
    float m_holdTime = 0;
    engine::Vector3 m_backVp;
    float m_maxSpeed = 0;
    engine::Ref<engine::Rigidbody> m_rig;
};

}  // namespace game
