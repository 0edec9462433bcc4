/*
 * Init keeps the record's data, or clears it, and GameComStart later picks from its type what to
 * remove from the entity.
 */
#include "level/waves/MonsterSystem.h"

#include <vector>

#include "ComData.pb.h"
#include "core/GameEntity.h"

namespace game {

void MonsterSystem::Init(GameEntity&, const rec::ComData* cd) {
    if (cd && cd->has_monstersystemdata())
        m_data = cd->monstersystemdata();
    else
        m_data.Clear();
}

void MonsterSystem::GameComStart() {
    GameEntity* entity = GetGameEntity().Get();
    if (!entity) return;
    switch (m_data.monstersystemtype()) {
        // This removes the very component whose method is running, so nothing of it is used
        // afterwards.
        case rec::MonsterSystemData::Single: entity->RemoveGameCom(GameComType::MonsterSystem); break;
        case rec::MonsterSystemData::Split:
            entity->RemoveComWithout({GameComType::ActorAttribute, GameComType::LifeAttribute});
            break;
    }
}

}  // namespace game
