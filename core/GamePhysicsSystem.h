#pragma once
// The hand-stepped physics world and the queue of hits found during a logic step. Hits are
// resolved together after the step, in the order queued; hits queued while resolving are resolved
// in the same pass.
#include <functional>
#include <memory>
#include <vector>

#include "core/DamagePair.h"

namespace game {

class GamePhysicsSystem {
public:
    GamePhysicsSystem();

    void AddCollision(std::vector<int> damagelist, std::shared_ptr<const AttTable> attdata, EntityGroupType acttackGroup,
                      engine::Ref<engine::Component> hit, engine::Vector3 pos, engine::Vector3 dir);
    void DamagePairUpdate();
    // Advances the physics world by exactly fixeddelta, then resolves the queue.
    void PhysicsUpdate(float fixeddelta);

    // How a pair is applied (the damage model registers itself here).
    using Resolver = std::function<void(DamagePair&)>;
    void SetResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    size_t QueuedCount() const { return m_damagePairs.size(); }

    // Bounds one pass: a chain of hits that keeps queueing more (explosions that set each other
    // off) is cut here with an error line instead of hanging the step.
    static constexpr size_t kMaxPairsPerPass = 10000;

private:
    std::vector<DamagePair> m_damagePairs;
    Resolver m_resolver;
};

}  // namespace game
