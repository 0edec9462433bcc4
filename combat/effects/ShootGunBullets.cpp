/*
 * Turns one start frame into a volley. Init caches the holder's energy and attributes, and Fire
 * first checks everything it needs, then spends the round, adds energy, and works out one shared
 * direction, speed, lifetime and attack table. The parallel and slanted loops differ only in the
 * position and velocity they hand to the shoot lambda. The camera shake comes last.
 */
#include "combat/effects/ShootGunBullets.h"

#include "AttDataConfig.pb.h"
#include "ShootGunBulletsData.pb.h"
#include "WeaponData.pb.h"
#include "combat/actors/ActionState.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/tables/AttDataConfig.h"
#include "combat/base/CombatLog.h"
#include "combat/base/CombatRandom.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/base/FrameState.h"
#include "combat/bullets/BulletData.h"
#include "combat/trails/Trail.h"
#include "combat/actors/ActorWeapon.h"
#include "combat/weapons/Weapon.h"
#include "core/GameCamera.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"

namespace game {

void ShootGunBullets::Init(const rec::ActionEffectBase& aeb, StateBase& state) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::shootGunBulletsData);
    m_entity = state.GetGameEntity();
    m_act = dynamic_cast<ActionState*>(&state);
    // For a state that is not an action the cached components stay empty, and Fire then leaves at
    // its first check.
    if (!m_act) return;
    if (GameEntity* e = m_entity.Get()) {
        m_energy = e->GetCom<EnergyAttribute>();
        m_aa = e->GetCom<ActorAttribute>();
    }
}

void ShootGunBullets::UpdateEffect(int frame, float) {
    if (FrameState(*m_aeb, frame) == 0) Fire();
}

void ShootGunBullets::Fire() {
    GameEntity* e = m_entity.Get();
    const ActorAttribute* att = m_aa.Get();
    ActorWeapon* weapons = e ? e->GetCom<ActorWeapon>() : nullptr;
    Weapon* weapon = weapons ? weapons->GetCurrectWeapon() : nullptr;
    // Checked before anything is spent, as is the muzzle below, so a shot that cannot start costs
    // no round and no energy. A non-null weapon also implies a non-null entity for the code that
    // follows.
    if (!m_act || !att || !weapon || weapon->ClipNumer <= 0) return;
    engine::Transform* muzzle = weapon->GetWeaponAnchor(m_data->weaponindex(), ActorAnchorType::GunAchor);
    if (!muzzle) return;
    // One round pays for the whole volley, however many extra bullets the attributes add.
    --weapon->ClipNumer;
    weapons->ShowClip(weapon->ClipNumer);
    const rec::WeaponData& wd = weapon->weaponData();

    if (EnergyAttribute* energy = m_energy.Get()) {
        // Faster attackers gain less per shot: with addEnergy 5, AttackSpeed 1 gives 5 * 2 / 2 = 5
        // and AttackSpeed 3 gives 2.5. The check keeps an AttackSpeed of -1 or lower from dividing
        // by zero or taking energy away.
        const float divisor = att->GetAttribute(AttType::AttackSpeed) + 1;
        if (divisor > 0)
            energy->AddEnergy(wd.addenergy() * 2 / divisor);
        else
            CombatLog::WarnOnce("ShootGunBullets on " + e->gameObject().name() + ": AttackSpeed + 1 is " +
                                std::to_string(divisor) + "; the shot gains no energy");
    }

    const EntityGroup* own = e->GetCom<EntityGroup>();
    const EntityGroupType group = own ? own->Group : EntityGroupType::Null;
    const std::shared_ptr<const AttTable> table = att->GetAtackAttribute();
    std::vector<int> others;
    // The attribute works as a switch: above 0.5 the configured id list goes with every bullet,
    // otherwise the list stays empty.
    if (att->GetAttribute(AttType::BulletExplor) > 0.5f)
        if (auto config = AttDataConfig::GetIns()) others.assign(config->bulletexplorids().begin(), config->bulletexplorids().end());
    const float lifetime = att->GetAttribute(AttType::BulletTime);

    engine::Vector3 dir = e->transform().forward();
    dir.y = 0;
    const float deviation = att->GetAttribute(AttType::ShootDeviation);
    // The spread is rolled once, before the loops, so all bullets of a volley turn together and
    // keep their formation.
    dir = Trail::Turn(dir, CombatRandom::Range(-deviation, deviation));
    const engine::Vector3 v = dir * att->GetAttribute(AttType::BulletSpeed);
    const engine::Vector3 muzzlePos = muzzle->position();
    const engine::Quaternion muzzleRot = muzzle->rotation();
    engine::Ref<engine::SceneObject> parent = &muzzle->gameObject();

    auto shoot = [&](engine::Vector3 pos, engine::Vector3 velocity) {
        BulletRecord bullet = BulletDataConfig::GetBullet(wd.bulletid());
        if (!bullet) {
            CombatLog::WarnOnce("weapon " + wd.weaponres() + ": bullet id " + std::to_string(wd.bulletid()) + " has no record");
            return;
        }
        BulletData::CreatBullet(bullet, table, others, parent, pos, muzzleRot, velocity, lifetime, group);
    };

    const int t = engine::Mathf::RoundToInt(att->GetAttribute(AttType::ForwardBullet));
    const engine::Vector3 left = Trail::Turn(v.normalized(), -90);
    // Fires t + 1 bullets in a row centred on the muzzle: t = 0 gives offset 0, t = 1 gives -0.25
    // and 0.25, t = 2 gives -0.5, 0 and 0.5. The 0.25 is half of kParallelSpacing, and the row
    // stays centred only if both change together.
    for (int k = 0; k <= t; ++k)
        shoot(muzzlePos + left * (kParallelSpacing * static_cast<float>(k) - 0.25f * static_cast<float>(t)), v);
    const int c = engine::Mathf::RoundToInt(att->GetAttribute(AttType::SlantBullet));
    // The step i = c / 2 is left out, so c slanted bullets remain out of c + 1 steps. c = 0 fires
    // none, c = 2 fires at -15 and 15 degrees, and c = 1 fires one at 7.5. For even c the skipped
    // step is straight ahead, which the row above already covers.
    for (int i = 0; i <= c; ++i) {
        if (i == c / 2) continue;
        shoot(muzzlePos, Trail::Turn(v, -static_cast<float>(c) * kSlantStep * 0.5f + static_cast<float>(i) * kSlantStep));
    }

    if (GameCamera* camera = GameMain::GetIns().gameCamera.Get())
        camera->ShakeCamera(muzzlePos, static_cast<ShakeType>(wd.shaketype()), wd.shakepower(), wd.shaketime());
}

}  // namespace game
