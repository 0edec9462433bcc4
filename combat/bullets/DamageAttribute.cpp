/*
 * Keeps the attack table a bullet hits with and handles what the bullet leaves behind.
 * SetAttackData builds the table, and the readers, the blast in DoDestroy and the child made by
 * BurningFloor all draw on it, so it has to run before they can see the record's bonuses. A bullet
 * that is to leave a floor bullet must call BurningFloor before DoDestroy, which releases the
 * entity.
 */
#include "combat/bullets/DamageAttribute.h"

#include <algorithm>
#include <cmath>

#include "combat/base/CombatLog.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletType.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"

namespace game {
namespace {
constexpr float kDestroyBlastThreshold = 0.5f;
// Below the largest 32-bit int, about 2.147e9, so the cast is defined even for infinities once
// they are clamped.
constexpr float kIntLimit = 1e9f;

// A table value as a whole number that data can never overflow.
int ToInt(float v) {
    // NaN passes through clamp unchanged, and casting it to int would be undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -kIntLimit, kIntLimit));
}
}  // namespace

void DamageAttribute::SetAttackData(const std::shared_ptr<const AttTable>& atdata, EntityGroupType group,
                                    BulletRecord bulletdata) {
    // Copying first keeps bonuses out of the shooter's table: with 10 there and a bonus of 5, this
    // bullet has 15 and the shooter still 10.
    m_attData = atdata ? std::make_shared<AttTable>(*atdata) : std::make_shared<AttTable>();
    ActtackGroup = group;
    m_bulletData = std::move(bulletdata);
    if (!m_bulletData) return;
    for (const auto& [type, value] : m_bulletData->bulletatt()) m_attData->Add(static_cast<AttType>(type), value);
}

int DamageAttribute::GetBulletAttCeilInt(AttType type) const { return ToInt(std::ceil(m_attData->Get(type))); }

int DamageAttribute::GetBulletAttFloorInt(AttType type) const { return ToInt(std::floor(m_attData->Get(type))); }

void DamageAttribute::DoDestroy() {
    // Lifetime and collision can both try to end the bullet; this keeps a second call from
    // queueing a second blast.
    if (!IsAlive()) return;
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    if (m_bulletData && GetBulletAttFloat(AttType::BulletDestroyDamage) > kDestroyBlastThreshold) {
        std::vector<int> list(m_bulletData->damagelist().begin(), m_bulletData->damagelist().end());
        // Queued before the release because the entity's pose is read here; the queued hit shares
        // ownership of the table.
        GameMain::GetIns().GetGamePhysicsSystem().AddCollision(std::move(list), m_attData, ActtackGroup, nullptr,
                                                               entity->transform().position(), entity->transform().forward());
    }
    entity->Release();
}

void DamageAttribute::BurningFloor(engine::Vector3 pos) {
    if (!m_bulletData || static_cast<BulletType>(m_bulletData->bullettype()) != BulletType::BurningFloorBullet) return;
    const rec::BurningFloorBullet& b = m_bulletData->burningfloorbullet();
    BulletRecord floor = BulletDataConfig::GetBullet(b.floorbulletid());
    if (!floor) {
        CombatLog::WarnOnce("bullet " + std::to_string(m_bulletData->id()) + ": floor bullet id " +
                            std::to_string(b.floorbulletid()) + " has no record; it leaves nothing");
        return;
    }
    // The floor bullet is handed this bullet's table, with the bonuses already in it, and the same
    // faction.
    BulletData::CreatBullet(floor, m_attData, {}, nullptr, pos, engine::Quaternion::identity(), {},
                            static_cast<float>(b.floorbullettime()), ActtackGroup);
}

}  // namespace game
