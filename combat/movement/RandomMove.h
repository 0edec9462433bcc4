#pragma once
// Wandering: on every authored frame up to (not including) the end frame the actor walks its
// path at move speed; whenever it has no path left it first draws a new goal between raid / 2
// and raid away in a random direction, snapped onto the navigation mesh. A goal with no mesh
// point near it leaves the actor standing until the next draw.
#include "combat/actors/IActionEffect.h"
#include "combat/movement/PathWalker.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace rec {
class RandomMoveData;
}

namespace game {

class ActorAttribute;
class ActorPhysics;

class RandomMove : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    engine::Vector3 TargetPos() const { return m_targetpos; }
    const PathWalker& Walker() const { return m_path; }

private:
    void ResetTargetPos(engine::Vector3 from);

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::RandomMoveData* m_data = nullptr;
    engine::Ref<ActorPhysics> m_body;
    engine::Ref<ActorAttribute> m_att;
    engine::Vector3 m_targetpos;
    PathWalker m_path;
};

}  // namespace game
