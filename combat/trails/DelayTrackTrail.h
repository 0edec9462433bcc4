#pragma once
// A delayed missile: it flies as launched for delaytime seconds, then homes on the nearest enemy
// (or on its shooting anchor), accelerating by speeda up to maxSpeed and turning at most force
// degrees per second. With isBackDestroy it ends after maxDestroyTime, or on reaching its target;
// the arrival test starts only in the homing step once a target has been chosen, so a missile
// that homes on its own shooter does not end as it leaves the muzzle.
#include "TrailData.pb.h"
#include "combat/trails/Trail.h"

namespace game {

class DelayTrackTrail : public Trail {
public:
    enum Step { Delaying = 0, Homing = 1 };

    explicit DelayTrackTrail(const rec::DelayTrackTrailData& data)
        : m_data(data), m_maxSpeedSqr(data.maxspeed() * data.maxspeed()) {}
    void Shoot(engine::Ref<engine::SceneObject> anchor, engine::Rigidbody& rig, engine::Vector3 startPos,
               engine::Vector3 startVp, float lifetime, EntityGroupType group) override;
    bool LifeTimeUpdate(float dt) override;
    void Update(engine::Rigidbody& rig, float dt) override;
    Step CurrentStep() const { return m_step; }
    engine::Ref<engine::SceneObject> Target() const { return m_target; }

    static constexpr float kArrivalSqr = 0.25f;

private:
    void ChooseTarget(engine::Vector3 point);
    rec::DelayTrackTrailData m_data;
    engine::Ref<engine::SceneObject> m_target;
    engine::Vector3 m_lastTargetPos;
    int m_mask = 0;
    Step m_step = Delaying;
    float m_delay = 0;
    float m_maxSpeedSqr;
    bool m_chosen = false;  // a target was found at least once
    engine::Ref<engine::Rigidbody> m_rig;
};

}  // namespace game
