#pragma once
// Closing in on the AI's target: at the window's first frame (and on each repeat of it) the actor
// picks a point on a ring around the target, between minRoundPercent x attack range and the
// attack range away at a random angle, snaps it onto the navigation mesh and plans a path; then,
// on every logic step of the whole window, it walks that path at move speed. No target, body or
// mesh point: it stands.
#include "combat/actors/IActionEffect.h"
#include "combat/movement/PathWalker.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace rec {
class FollowTargetData;
}

namespace game {

class ActorAttribute;
class ActorPhysics;
class GameEntity;

class FollowTarget : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int frame, float dtscale) override { UpdateEffect(frame, dtscale); }
    void StopEffect() override {}

    const PathWalker& Walker() const { return m_path; }

private:
    void ResetPath();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::FollowTargetData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    engine::Ref<engine::Component> m_ai;
    engine::Ref<ActorPhysics> m_body;
    engine::Ref<ActorAttribute> m_att;
    PathWalker m_path;
};

}  // namespace game
