// One physics step of a busy level: 300 moving bodies (box colliders with a contact listener)
// among 1,000 static trigger spheres. Goal: at most 2 ms per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Measures physics steps and zero-length sphere casts in one shared level layout. Level fills the
// global world and physics world and empties both again when it goes out of scope. The step
// benchmark alternates Move with a step of this same length and finally adds up the contact
// reports, while the sweep benchmark leaves the level still and only queries it.
constexpr float kStep = 1.0f / 30.0f;

// Counts enter, stay and exit alike, so a body resting inside a zone can keep adding to the total.
struct Counter : Component, ICollisionListener {
    long reports = 0;
    void OnTriggerEnter(Collider&) override { ++reports; }
    void OnTriggerStay(Collider&) override { ++reports; }
    void OnTriggerExit(Collider&) override { ++reports; }
};

struct Level {
    // Plain pointers to components of the world's objects; they must not be used after the world
    // is reset.
    std::vector<Rigidbody*> bodies;
    explicit Level(BodyType type) {
        World::Get().Reset();
        PhysicsWorld::Get().Reset();
        // Trigger spheres on a 40 x 25 grid, 2 units apart.
        for (int i = 0; i < 1000; ++i) {
            SceneObject* o = SceneObject::Create("zone");
            o->transform().SetPosition({float(i % 40) * 2, 0, float(i / 40) * 2});
            auto* s = o->AddComponent<SphereCollider>();
            s->SetRadius(0.6f);
            s->SetIsTrigger(true);
        }
        for (int i = 0; i < 300; ++i) {
            SceneObject* o = SceneObject::Create("body");
            o->transform().SetPosition({float(i % 20) * 4 + 1, 0, float(i / 20) * 3 + 1});
            o->AddComponent<BoxCollider>()->SetSize({0.8f, 1.6f, 0.8f});
            o->AddComponent<Counter>();
            auto* rb = o->AddComponent<Rigidbody>();
            rb->SetBodyType(type);
            rb->SetUseGravity(false);
            rb->SetFreezeRotation(true);
            bodies.push_back(rb);
        }
        // One step before timing, so that the first handling of the 1,300 new objects is not
        // measured.
        PhysicsWorld::Get().Step(kStep);
    }
    ~Level() {
        World::Get().Reset();
        PhysicsWorld::Get().Reset();
    }
    // Every body walks a small circle, as actors steered by skills do.
    void Move(int frame) {
        // The heading turns 0.2 radians a frame while a body covers 3 / 30 = 0.1 units, which
        // makes a circle of radius about 0.5, closed in some 31 frames. Adding the index puts
        // neighbouring bodies one frame apart. Kinematic bodies are given a target position and
        // dynamic ones a velocity, chosen so that both cover the same distance in a step.
        for (size_t i = 0; i < bodies.size(); ++i) {
            float a = (frame + float(i)) * 0.2f;
            Vector3 v{std::cos(a) * 3, 0, std::sin(a) * 3};
            if (bodies[i]->isKinematic())
                bodies[i]->MovePosition(bodies[i]->position() + v * kStep);
            else
                bodies[i]->SetVelocity(v);
        }
    }
};

void BM_Step(benchmark::State& state, BodyType type) {
    Level level(type);
    int frame = 0;
    for (auto _ : state) {
        level.Move(frame++);
        PhysicsWorld::Get().Step(kStep);
    }
    long reports = 0;
    for (Rigidbody* rb : level.bodies) reports += rb->gameObject().GetComponent<Counter>()->reports;
    // The namespace is needed because plain Counter is the listener above. The fallback to 1
    // avoids dividing by zero if no frame ran.
    state.counters["reports/step"] = benchmark::Counter(double(reports) / double(frame ? frame : 1));
}

BENCHMARK_CAPTURE(BM_Step, kinematic, BodyType::Kinematic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Step, dynamic, BodyType::Dynamic)->Unit(benchmark::kMillisecond);

// A bullet's sweep: a sphere cast of length 0 among the same level.
void BM_SweepLengthZero(benchmark::State& state) {
    Level level(BodyType::Kinematic);
    int i = 0;
    for (auto _ : state) {
        // Walks 4,000 points one unit apart and then starts over; i = 165 gives x 5, z 2. Zones
        // sit on even coordinates, so the load varies: (0, 0, 0) is a zone's centre, while (1, 0,
        // 1) is 1.41 from the nearest ones, beyond the combined radius of 1.1.
        Vector3 p{float(i % 80), 0, float((i / 80) % 50)};
        benchmark::DoNotOptimize(PhysicsWorld::Get().SphereCastAll(p, 0.5f, Vector3::forward(), 0));
        ++i;
    }
}
BENCHMARK(BM_SweepLengthZero)->Unit(benchmark::kMicrosecond);

}  // namespace
