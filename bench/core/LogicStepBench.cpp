// One logic step over 1,000 entities, each with one component in every one of the 20 lists.
#include <benchmark/benchmark.h>

#include "core/GameCom.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace {

// Measures what the step costs per component when the components do almost nothing. Each entity
// gets one Busy for every component kind, and each FixUpdate only adds to a float, so the time is
// mainly that of walking the lists and making the virtual calls.
class Busy : public game::GameCom {
public:
    explicit Busy(game::GameComType t) : GameCom(t) {}
    void FixUpdate(float dt) override { m_acc += dt; }
    float m_acc = 0;
};

void BM_LogicStep(benchmark::State& state) {
    engine::SetLogEcho(false);
    engine::World::Get().Reset();
    game::GameMain& root = game::GameMain::GetIns();
    const int entities = static_cast<int>(state.range(0));
    for (int i = 0; i < entities; ++i) {
        game::GameEntity* e = game::GameEntity::CreatEmptyGameEntity("e");
        // Casting the counter to the enum relies on the kinds being numbered from 0 up to GomCount
        // without gaps.
        for (int k = 0; k < static_cast<int>(game::GameComType::GomCount); ++k) {
            auto* c = e->gameObject().AddComponent<Busy>(static_cast<game::GameComType>(k));
            c->SetGameEntity(e);
        }
    }
    for (auto _ : state) root.GameFixedUpdate(root.FixedDelta());
    const double updates = static_cast<double>(entities) * 20;
    // Rate and invert together give time per update: with 1,000 entities, a step of 100 us over
    // 20,000 updates shows as 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(updates * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Get().Reset();
}
BENCHMARK(BM_LogicStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
