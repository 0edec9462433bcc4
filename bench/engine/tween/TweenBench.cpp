// One frame of 10,000 running tweens: moves on transforms, the common case on screen, and float
// tweens through getter and setter. The goal is at most 1 ms per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
constexpr int kTweens = 10000;

// Tweens are cleared before the world, while the objects they move still exist. Both are shared by
// the whole process, so each benchmark calls this before and after its run.
void Reset() {
    TweenManager::Get().Clear();
    World::Get().Reset();
}

void BM_MoveTweensOneFrame(benchmark::State& state) {
    Reset();
    for (int i = 0; i < kTweens; ++i) {
        SceneObject* obj = SceneObject::Create("o");
        // A length of 1e6 at 1/60 per update takes 60 million updates to play once, so every tween
        // stays in flight while it is timed.
        Tween::Move(obj->transform(), {1, 2, 3}, 1e6f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) TweenManager::Get().Update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * kTweens);
    Reset();
}
BENCHMARK(BM_MoveTweensOneFrame)->Unit(benchmark::kMicrosecond);

void BM_ValueTweensOneFrame(benchmark::State& state) {
    Reset();
    SceneObject* owner = SceneObject::Create("owner");
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // The vector has its full size before the loop and is never resized, so the pointers held
        // by the getters and setters stay valid.
        float* v = &values[static_cast<size_t>(i)];
        Tween::To(
            *owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f)
            .SetEase(Ease::InOutSine)
            .SetUpdate(true);
    }
    for (auto _ : state) TweenManager::Get().Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
    Reset();
}
BENCHMARK(BM_ValueTweensOneFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
