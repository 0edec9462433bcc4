/*
 * Gives each physics test freshly reset global worlds and a log of contact reports. Objects are
 * created first, then given a body with Body() and a recorder with Listen(). During Step() the
 * recorders append to the fixture's events, and Take() hands these over and empties the log. The
 * builders are static because they work on the global worlds, while Listen() and Take() need the
 * fixture's own log.
 */
#pragma once
// Shared set-up for the physics tests: a clean world, and small builders for colliders and bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Thirty steps make one second, which the expected speeds and distances in the tests rely on.
constexpr float kStep = 1.0f / 30.0f;

// Writes "<owner>:<Kind>:<other object>" for every report it gets.
struct Recorder : Component, ICollisionListener {
    // Stays null until Listen() sets it; a recorder without a log writes no lines but still
    // collects collisions.
    std::vector<std::string>* log = nullptr;
    // Filled by enter reports only, so the first entry is the first touch.
    std::vector<Collision> collisions;
    void Note(const char* kind, Collider& other) {
        if (log) log->push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
    }
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // Can also be called in the middle of a test to start a new variant. It does not touch events,
    // and pointers from the builders must not be used afterwards.
    static void Clean() {
        World::Get().Reset();
        PhysicsWorld::Get().Reset();
        Layers::Reset();
    }

    static PhysicsWorld& physics() { return PhysicsWorld::Get(); }
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Get().Step(kStep);
    }

    static SceneObject* Object(const std::string& name, Vector3 pos) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(pos);
        return o;
    }
    static BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size = Vector3::one(), bool trigger = false) {
        auto* c = Object(name, pos)->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    static SphereCollider* Sphere(const std::string& name, Vector3 pos, float radius = 0.5f, bool trigger = false) {
        auto* c = Object(name, pos)->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    static Rigidbody* Body(Collider* c, BodyType type) {
        auto* rb = c->gameObject().AddComponent<Rigidbody>();
        rb->SetBodyType(type);
        return rb;
    }
    Recorder* Listen(SceneObject& obj) {
        auto* r = obj.AddComponent<Recorder>();
        // The recorder points into the fixture, so it must not outlive it; TearDown() resets the
        // world while events still exists.
        r->log = &events;
        return r;
    }
    // Reports of the last step(s), then forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
};

}  // namespace physics_test
