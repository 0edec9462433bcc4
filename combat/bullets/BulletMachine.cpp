/*
 * Emits child bullets from a living bullet. Attach creates, fills and starts the machine;
 * FixUpdate then picks the burst or split step by the record's kind, and both send each child
 * through Shoot to BulletData::CreatBullet. The counter m_step is shared but used differently: a
 * burst counts it down to the next fan, a split counts it up to its one moment.
 */
#include "combat/bullets/BulletMachine.h"

#include "BulletMachineData.pb.h"
#include "ComData.pb.h"
#include "combat/base/CombatLog.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletPhysics.h"
#include "combat/bullets/BulletType.h"
#include "combat/bullets/DamageAttribute.h"
#include "combat/trails/Trail.h"
#include "core/GameEntity.h"
#include "engine/physics/Rigidbody.h"

namespace game {

BulletMachine* BulletMachine::Attach(GameEntity& entity, BulletRecord bullet) {
    auto* machine = dynamic_cast<BulletMachine*>(GameEntity::CreatGameCom(entity, GameComType::BulletMachine, nullptr));
    if (!machine) return nullptr;
    machine->SetUp(std::move(bullet));
    machine->GameComStart();
    return machine;
}

void BulletMachine::Init(GameEntity&, const rec::ComData*) {
    // Machine records are never part of templates; a machine is set up in code.
    m_step = 0;
    m_yaw = 0;
}

void BulletMachine::SetUp(BulletRecord bullet) {
    m_bullet = std::move(bullet);
    m_step = 0;
    m_yaw = 0;
}

void BulletMachine::FixUpdate(float dt) {
    // Between creation and SetUp there is no record yet, and a step does nothing.
    if (!m_bullet) return;
    switch (static_cast<BulletType>(m_bullet->bullettype())) {
        case BulletType::SplitBullet: SplitStep(); return;
        case BulletType::ShrapnelBullet: BurstStep(dt); return;
        default: return;
    }
}

void BulletMachine::BurstStep(float dt) {
    const rec::ShrapnelBullet& s = m_bullet->shrapnelbullet();
    // The yaw also advances on waiting steps, so the fan turns at a steady rate in degrees per
    // second whatever the burst delay.
    m_yaw += s.rotatespeedy() * dt;
    if (m_step > 0) {
        --m_step;
        return;
    }
    // The first step fires at once. With a delay of 3 the next three steps count down and the
    // fifth fires, so bursts are framedelay + 1 steps apart.
    m_step = s.framedelay();
    const engine::Transform& t = transform();
    const engine::Vector3 base = Trail::Turn(t.forward(), m_yaw + s.startangle());
    for (int i = 0; i < s.sonnumber(); ++i) {
        // Checked before each child, so the fan stops partway if this component has ended
        // meanwhile.
        if (!IsAlive()) return;
        const engine::Vector3 dir = Trail::Turn(base, s.shapepara() * static_cast<float>(i));
        Shoot(s.sonid(), &gameObject(), t.position(), t.rotation(), dir * s.sonspeed(), s.lifetime());
    }
}

void BulletMachine::SplitStep() {
    const rec::SplitBullet& s = m_bullet->splitbullet();
    // The counter is raised before the test: a frame of 10 splits on the tenth step, and 0 or 1 on
    // the first.
    if (++m_step < s.frame()) return;
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    const BulletPhysics* physics = entity->GetCom<BulletPhysics>();
    const engine::Rigidbody* rig = physics ? physics->Rig() : nullptr;
    const engine::Vector3 velocity = rig ? rig->velocity() : engine::Vector3{};
    const float angle = s.splitangle();
    // Turns back by half the fan's width: three children 20 degrees apart start at -20 and fly at
    // -20, 0 and 20; four fly at -30, -10, 10 and 30.
    const engine::Vector3 base = Trail::Turn(velocity, angle * static_cast<float>(1 - s.splitcount()) * 0.5f);
    const engine::Transform& t = transform();
    for (int i = 0; i < s.splitcount(); ++i)
        Shoot(s.splitbulletid(), &gameObject(), t.position(), t.rotation(), Trail::Turn(base, angle * static_cast<float>(i)),
              s.lifetime());
    engine::Ref<DamageAttribute> damage = entity->GetCom<DamageAttribute>();
    entity->RemoveGameCom(GameComType::BulletMachine);  // this component; freed at the end of the frame
    // The parent ends last because Shoot reads the attack table and group from its
    // DamageAttribute.
    if (DamageAttribute* d = damage.Get()) d->DoDestroy();
}

void BulletMachine::Shoot(int bulletid, engine::Ref<engine::SceneObject> anchor, engine::Vector3 pos, engine::Quaternion rot,
                          engine::Vector3 velocity, float lifetime) {
    BulletRecord child = BulletDataConfig::GetBullet(bulletid);
    if (!child) {
        CombatLog::WarnOnce("子弹ID错误:" + std::to_string(bulletid));
        return;
    }
    GameEntity* entity = GetGameEntity().Get();
    const DamageAttribute* parent = entity ? entity->GetCom<DamageAttribute>() : nullptr;
    if (!parent) return;
    // The empty list means no extra damages, so the child uses its own record's damage list.
    BulletData::CreatBullet(child, parent->AttData(), {}, anchor, pos, rot, velocity, lifetime, parent->ActtackGroup);
}

}  // namespace game
