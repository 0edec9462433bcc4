#include "core/GamePhysicsSystem.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

// The engine world never simulates on its own; the logic step advances it explicitly.
GamePhysicsSystem::GamePhysicsSystem() = default;

void GamePhysicsSystem::AddCollision(std::vector<int> damagelist, std::shared_ptr<const AttTable> attdata,
                                     EntityGroupType acttackGroup, engine::Ref<engine::Component> hit, engine::Vector3 pos,
                                     engine::Vector3 dir) {
    m_damagePairs.push_back(DamagePair{std::move(damagelist), std::move(attdata), acttackGroup, hit, pos, dir});
}

void GamePhysicsSystem::DamagePairUpdate() {
    size_t i = 0;
    for (; i < m_damagePairs.size(); ++i) {
        if (i >= kMaxPairsPerPass) {
            engine::LogError("damage pairs: more than 10000 in one pass, dropping " +
                             std::to_string(m_damagePairs.size() - i));
            break;
        }
        DamagePair pair = m_damagePairs[i];  // resolving may queue more and move the storage
        if (m_resolver) m_resolver(pair);
    }
    m_damagePairs.clear();
}

void GamePhysicsSystem::PhysicsUpdate(float fixeddelta) {
    engine::PhysicsWorld::Get().Step(fixeddelta);
    DamagePairUpdate();
}

}  // namespace game
