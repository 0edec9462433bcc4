#pragma once
// A bullet's damage component: the attack table it hits with, its faction and its record, its
// destruction (with the destruction blast) and the floor bullet it leaves.
//
// The bullet owns its table: a copy of the table it was handed plus its record's bonuses, added
// once. Volleys that share one shooter table, and children made from their parent's table, never
// pile bonuses onto each other. Queued hits share the table, so it outlives the bullet.
#include <memory>

#include "combat/tables/AttTable.h"
#include "combat/tables/BulletDataConfig.h"
#include "core/EntityGroupType.h"
#include "core/GameCom.h"
#include "engine/math/Vector3.h"

namespace game {

class DamageAttribute : public GameCom {
public:
    DamageAttribute() : GameCom(GameComType::DamageAttribute) {}

    // Called once by the bullet's creation: the table becomes a copy of atdata (empty when null)
    // grown by every bonus of the record's bulletAtt.
    void SetAttackData(const std::shared_ptr<const AttTable>& atdata, EntityGroupType group, BulletRecord bulletdata);

    // The table's value rounded up / down, 0 when the type is absent; GetBulletAttFloat the value.
    int GetBulletAttCeilInt(AttType type) const;
    int GetBulletAttFloorInt(AttType type) const;
    float GetBulletAttFloat(AttType type) const { return m_attData->Get(type); }

    // Ends the bullet: with BulletDestroyDamage above 0.5 a victimless hit of the record's own
    // list is queued at the entity (only blasts act on it), then the entity is released at once.
    // Does nothing once the bullet has ended.
    void DoDestroy();
    // Burning-floor bullets only: leaves the floor bullet at pos for floorBulletTime seconds.
    void BurningFloor(engine::Vector3 pos);

    const std::shared_ptr<AttTable>& AttData() const { return m_attData; }
    const BulletRecord& GetBulletData() const { return m_bulletData; }
    EntityGroupType ActtackGroup = EntityGroupType::Null;

private:
    std::shared_ptr<AttTable> m_attData = std::make_shared<AttTable>();
    BulletRecord m_bulletData;
};

}  // namespace game
