/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit calls on listeners.
 * Gather reduces the points to one touch per collider pair, sorted by key, and Update merges that
 * list with the one kept from the step before. The resulting events go out as all exits, then
 * enters, then stays, each to side A and then side B. Since listeners run in the middle of this
 * and may remove colliders, slots are checked against their serials again before each call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Layers.h"

namespace engine {

bool ContactTracker::Reportable(const BulletScene& scene, const ColliderRecord& a, const ColliderRecord& b,
                                bool trigger) {
    // A negative body index means no body, so two colliders without one are not mistaken for parts
    // of the same body.
    if (a.body >= 0 && a.body == b.body) return false;
    BodyType ka = scene.KindOf(a), kb = scene.KindOf(b);
    if (trigger) {
        // A trigger reports only when at least one side has a body.
        if (ka == BodyType::Static && kb == BodyType::Static) return false;
    } else if (ka != BodyType::Dynamic && kb != BodyType::Dynamic) {
        // Solid pairs without a dynamic side stay silent, for instance kinematic against static,
        // though the same two would report if one were a trigger.
        return false;
    }
    return Layers::GetLayerCollision(a.layer, b.layer);
}

// Builds the sorted touch list in two passes: first one flat entry per accepted point, then one
// touch per run of equal keys. A pair may have points in several manifolds, so grouping has to
// wait for the sort.
std::vector<ContactTracker::Touch> ContactTracker::Gather(BulletScene& scene) const {
    // One entry per touching manifold point, then grouped per pair.
    struct Raw {
        Key key;
        int slotA, slotB;
        ContactPoint point;
        float impulse;
    };
    std::vector<Raw> raw;
    btCollisionDispatcher& dispatcher = scene.dispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& cp = manifold->getContactPoint(j);
            // The point's index tells which part of a collision object was hit, so an object made
            // of several colliders still yields the right one. A negative slot means no collider
            // was found, and the point is dropped.
            int s0 = scene.ColliderAt(o0, cp.m_index0);
            int s1 = scene.ColliderAt(o1, cp.m_index1);
            if (s0 < 0 || s1 < 0 || s0 == s1) continue;
            const ColliderRecord* r0 = scene.ColliderAtSlot(s0);
            const ColliderRecord* r1 = scene.ColliderAtSlot(s1);
            bool trigger = r0->trigger || r1->trigger;
            // Bullet can keep points whose surfaces have a small gap. At a distance of 0.005 a
            // solid point still counts but a trigger point does not; at -0.001 both do.
            if (cp.getDistance() > (trigger ? kTriggerSlop : kSolidSlop)) continue;
            if (!Reportable(scene, *r0, *r1, trigger)) continue;
            // The lower serial becomes side A whatever order Bullet used, so a pair has the same
            // key every step. With serials 7 and 3 swap is true: the key is {3, 7}, slotA is s1,
            // and the normal is negated so that it points towards A.
            bool swap = r0->serial > r1->serial;
            Raw entry{{swap ? r1->serial : r0->serial, swap ? r0->serial : r1->serial, trigger},
                      swap ? s1 : s0, swap ? s0 : s1, {}, 0};
            entry.point.point = (FromBt(cp.getPositionWorldOnA()) + FromBt(cp.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal points from body1 towards body0.
            entry.point.normal = FromBt(cp.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            entry.point.separation = static_cast<float>(cp.getDistance());
            entry.impulse = static_cast<float>(cp.getAppliedImpulse());
            raw.push_back(entry);
        }
    }
    // Brings the points of a pair together and gives Update the order its merge relies on.
    // Stability keeps the points of a pair in the order they were read.
    std::stable_sort(raw.begin(), raw.end(), [](const Raw& x, const Raw& y) { return x.key < y.key; });
    std::vector<Touch> touches;
    for (const Raw& r : raw) {
        if (touches.empty() || !(touches.back().key == r.key)) touches.push_back({r.key, r.slotA, r.slotB, {}, {}});
        if (r.key.trigger) continue;
        touches.back().points.push_back(r.point);
        // Adds up the impulses along the normals, giving the push on A; the friction part is not
        // in getAppliedImpulse.
        touches.back().impulse += r.point.normal * r.impulse;
    }
    return touches;
}

// Walks both sorted lists at once. With previous {(1,2), (1,3)} and current {(1,3), (2,4)}, (1,2)
// exits, (1,3) stays and (2,4) enters. The trigger flag is part of the key, so a pair that turns
// from solid to trigger ends under one key and enters under the other.
void ContactTracker::Update(BulletScene& scene) {
    std::vector<Touch> current = Gather(scene);
    std::vector<Event> exits, enters, stays;
    size_t i = 0, j = 0;
    while (i < m_previous.size() || j < current.size()) {
        if (j == current.size() || (i < m_previous.size() && m_previous[i].key < current[j].key)) {
            const Touch& gone = m_previous[i++];
            // A pair whose collider left the world ends without a report.
            if (scene.IsCurrent(gone.slotA, gone.key.a) && scene.IsCurrent(gone.slotB, gone.key.b))
                exits.push_back({Phase::Exit, &gone});
        } else if (i == m_previous.size() || current[j].key < m_previous[i].key) {
            enters.push_back({Phase::Enter, &current[j++]});
        } else {
            stays.push_back({Phase::Stay, &current[j++]});
            ++i;
        }
    }
    // Listeners may destroy or disable colliders: each report re-checks both sides first.
    for (const auto* list : {&exits, &enters, &stays})
        for (const Event& e : *list) Deliver(scene, e);
    // Must come after delivery: exit events point into m_previous, and the others into current.
    m_previous = std::move(current);
}

void ContactTracker::Deliver(BulletScene& scene, const Event& event) const {
    DeliverSide(scene, event, true);
    DeliverSide(scene, event, false);
}

// Reports one touch to one side. The Collision is built once and shared by that side's listeners,
// while trigger calls get only the other collider.
void ContactTracker::DeliverSide(BulletScene& scene, const Event& event, bool sideA) const {
    const Touch& t = *event.touch;
    const int selfSlot = sideA ? t.slotA : t.slotB, otherSlot = sideA ? t.slotB : t.slotA;
    const uint64_t selfSerial = sideA ? t.key.a : t.key.b, otherSerial = sideA ? t.key.b : t.key.a;
    // A slot number alone is not enough, because the slot may since have gone to another collider;
    // the serial tells them apart.
    auto bothCurrent = [&] { return scene.IsCurrent(selfSlot, selfSerial) && scene.IsCurrent(otherSlot, otherSerial); };
    if (!bothCurrent()) return;
    const ColliderRecord& self = *scene.ColliderAtSlot(selfSlot);
    const ColliderRecord& other = *scene.ColliderAtSlot(otherSlot);

    Collision collision;
    if (!t.key.trigger) {
        collision.thisCollider = self.ref;
        collision.collider = other.ref;
        if (const BodyRecord* ob = scene.BodyAtSlot(other.body)) collision.rigidbody = ob->ref;
        // An exit carries no points and no impulse, since the touch it refers to belongs to the
        // step before.
        if (event.phase != Phase::Exit) {
            collision.contacts = t.points;
            // The touch is stored as seen from A, so B gets the opposite impulse and, below,
            // opposite normals.
            collision.impulse = sideA ? t.impulse : -t.impulse;
            if (!sideA)
                for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
        }
        collision.relativeVelocity = scene.VelocityOf(other) - scene.VelocityOf(self);
    }

    // Listeners on the collider's object, then on its body's object when that is another one.
    std::vector<Ref<Component>> listeners;
    auto collect = [&](const SceneObject& obj) {
        for (const auto& c : obj.components())
            if (c->IsAlive() && dynamic_cast<ICollisionListener*>(c.get())) listeners.emplace_back(c.get());
    };
    const SceneObject& own = self.ref->gameObject();
    collect(own);
    if (const BodyRecord* b = scene.BodyAtSlot(self.body))
        if (Rigidbody* rb = b->ref.Get(); rb && &rb->gameObject() != &own) collect(rb->gameObject());

    for (const Ref<Component>& ref : listeners) {
        // An earlier listener may have removed either collider, which ends the reports for this
        // side. A listener that is itself gone is only skipped below.
        if (!bothCurrent()) return;
        Component* c = ref.Get();
        if (!c) continue;
        auto* listener = dynamic_cast<ICollisionListener*>(c);
        // Looked up again for each listener instead of using the reference taken before the calls
        // began.
        Collider& otherCollider = *scene.ColliderAtSlot(otherSlot)->ref;
        switch (event.phase) {
            case Phase::Enter:
                t.key.trigger ? listener->OnTriggerEnter(otherCollider) : listener->OnCollisionEnter(collision);
                break;
            case Phase::Stay:
                t.key.trigger ? listener->OnTriggerStay(otherCollider) : listener->OnCollisionStay(collision);
                break;
            case Phase::Exit:
                t.key.trigger ? listener->OnTriggerExit(otherCollider) : listener->OnCollisionExit(collision);
                break;
        }
    }
}

}  // namespace engine
