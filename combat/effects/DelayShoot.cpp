/*
 * Adds up step time until delayTime is reached, then ends itself and creates its bullet, if it has
 * a record.
 */
#include "combat/effects/DelayShoot.h"

#include "combat/bullets/BulletData.h"

namespace game {

void DelayShoot::StepUpdate(float dt) {
    if (m_isEnd) return;
    m_delay += dt;
    if (m_delay < delayTime) return;
    m_isEnd = true;
    if (bulletData) BulletData::CreatBullet(bulletData, attackdata, {}, parat, pos, rot, shootvp, lifetime, group);
}

}  // namespace game
