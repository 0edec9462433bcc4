// The transaction runner's overhead: a thousand transactions of one frame each (the base
// routine, which waits one frame), each from its own calling object with a callback.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/transactions/DataAction.h"
#include "data/transactions/DataActionManager.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"

namespace {

constexpr int kActions = 1000;

struct Scene {
    std::vector<engine::Ref<engine::SceneObject>> callers;
    long callbacks = 0;

    Scene() {
        engine::Tasks::Reset();
        engine::World::Get().Reset();
        engine::Time::Reset();
        for (int i = 0; i < kActions; ++i) callers.emplace_back(engine::SceneObject::Create("screen"));
        game::DataActionManager::GetIns();
    }
    ~Scene() {
        engine::Tasks::Reset();
        engine::World::Get().Reset();
    }
    void AddAll() {
        for (const auto& caller : callers)
            game::DataActionManager::GetIns().AddAction(
                std::make_shared<game::DataAction>(caller, [this](game::DataAction&) { ++callbacks; }));
    }
    static void Frame() { engine::FrameDriver::Get().Frame(1.0f / 30); }
};

// The frame in which a thousand pending transactions resume, end, call back and leave the list.
void BM_FrameEndingThousandTransactions(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.AddAll();
        state.ResumeTiming();
        Scene::Frame();
    }
    if (scene.callbacks != static_cast<long>(state.iterations()) * kActions) state.SkipWithError("callbacks missing");
}
BENCHMARK(BM_FrameEndingThousandTransactions)->Unit(benchmark::kMicrosecond);

// Accepting a thousand transactions (each runs its first part inside AddAction).
void BM_AddThousandTransactions(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.AddAll();
        state.PauseTiming();
        Scene::Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddThousandTransactions)->Unit(benchmark::kMicrosecond);

// A frame with no transaction, for comparison.
void BM_EmptyFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) Scene::Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
