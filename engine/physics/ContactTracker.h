#pragma once
// Internal: turns Bullet's contact manifolds after a step into trigger and collision
// enter/stay/exit reports and delivers them to ICollisionListener components. A pair is keyed by
// the two colliders' registration serials, so a collider that was disabled and enabled again is
// a new partner (enter again), and pairs of colliders that left the world end without a report.
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {

class BulletScene;
struct ColliderRecord;

class ContactTracker {
public:
    // Solid contacts count while the surfaces are at most this far apart (Bullet keeps resting
    // contacts hovering around zero); triggers need a real overlap.
    static constexpr float kSolidSlop = 0.01f;
    static constexpr float kTriggerSlop = 0.0f;

    // Reads the touching pairs of the step just taken, compares them with the last step's and
    // reports the differences. Listeners run inside this call.
    void Update(BulletScene& scene);
    void Clear() { m_previous.clear(); }
    size_t pairCount() const { return m_previous.size(); }

private:
    struct Key {
        uint64_t a = 0;  // serial of the collider with the lower serial
        uint64_t b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        int slotA = -1;
        int slotB = -1;
        std::vector<ContactPoint> points;  // as seen from A
        Vector3 impulse;                   // applied to A
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        const Touch* touch;
    };

    std::vector<Touch> Gather(BulletScene& scene) const;
    static bool Reportable(const BulletScene& scene, const ColliderRecord& a, const ColliderRecord& b, bool trigger);
    void Deliver(BulletScene& scene, const Event& event) const;
    void DeliverSide(BulletScene& scene, const Event& event, bool sideA) const;

    std::vector<Touch> m_previous;  // sorted by key
};

}  // namespace engine
