#pragma once
// A bullet's child emitter. A shrapnel carrier bursts fans of children at an interval while its
// fan turns; a split bullet splits at a given step into a fan centred on its flight and ends.
// Children are made from the parent's attack table (each takes its own copy).
#include "combat/tables/BulletDataConfig.h"
#include "core/GameCom.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class BulletMachine : public GameCom {
public:
    BulletMachine() : GameCom(GameComType::BulletMachine) {}

    // Creates the emitter for bullet on the entity and starts it.
    static BulletMachine* Attach(GameEntity& entity, BulletRecord bullet);
    // A record with machine data sets the emitter up from it (a copy of its bullet record).
    void Init(GameEntity& gameEntity, const rec::ComData* cd) override;
    void SetUp(BulletRecord bullet);
    // By the record's kind: the burst step (shrapnel) or the split step; other kinds nothing.
    void FixUpdate(float dt) override;

    // Emits one child of id from pos; an id without a record is reported and emits nothing.
    void Shoot(int bulletid, engine::Ref<engine::SceneObject> anchor, engine::Vector3 pos, engine::Quaternion rot,
               engine::Vector3 velocity, float lifetime);

    int StepCounter() const { return m_step; }
    float FanYaw() const { return m_yaw; }

private:
    void BurstStep(float dt);
    void SplitStep();

    BulletRecord m_bullet;
    int m_step = 0;
    float m_yaw = 0;  // degrees
};

}  // namespace game
