#pragma once
// The melee strike: on authored frames from the window's start to before its end, at the first
// frame and then every attackframe + 1 frames, every enemy body in the strike's shape in front of
// the attack anchor takes a hit of the entity's attack table through DoAttack, with the hit effect
// of the entity's anchors and, when asked, a camera shake at the first hit.
//
// Shapes, from the anchor's position p along its forward f: Circle, a sphere of diameter
// attackRound swept over attackDistance; Rect, a box (attackRound, 2, attackDistance) centred
// half the distance ahead, oriented like the anchor; Ring, the colliders within attackDistance / 2
// whose object lies farther than attackRound / 2 from p.
#include <vector>

#include "combat/actors/IActionEffect.h"
#include "combat/effects/IntervalCounter.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace rec {
class ActionEffectBase;
class AttackData;
}  // namespace rec

namespace game {

class GameEntity;

class Attack : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    // The colliders of the mask in the strike from p along the anchor's rotation.
    static std::vector<engine::RaycastHit> FindHits(const rec::AttackData& data, engine::Vector3 p, engine::Quaternion rot,
                                                    uint32_t mask);

    static constexpr float kEffectSeconds = 2;

private:
    void Fire();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::AttackData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    IntervalCounter m_attackfram;
};

}  // namespace game
