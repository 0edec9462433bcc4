#pragma once
// The melee strike: on authored frames from the window's start to before its end, at the first
// frame and then every attackframe + 1 frames, every enemy in the strike's shape in front of the
// entity takes a hit of the entity's attack table through DoAttack.
//
// Stand-in: the shapes are tested against the enemies' positions (with a body radius of 0.5)
// instead of sweeping the physics colliders from the record's anchor; hit effects and the camera
// shake are not shown. The physics-based strike replaces this class.
#include <vector>

#include "combat/IActionEffect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace rec {
class ActionEffectBase;
class AttackData;
}  // namespace rec

namespace game {

class GameEntity;
class LifeAttribute;

class Attack : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    // The live enemies of the attacker's faction inside the strike from pos along forward.
    static std::vector<engine::Ref<LifeAttribute>> FindHits(const GameEntity& attacker, const rec::AttackData& data,
                                                            engine::Vector3 pos, engine::Vector3 forward);

private:
    void Fire();

    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::AttackData* m_data = nullptr;
    engine::Ref<GameEntity> m_entity;
    int m_attackfram = 0;  // the interval counter
};

}  // namespace game
