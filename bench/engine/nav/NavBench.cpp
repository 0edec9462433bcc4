// Navigation mesh build for a 40 x 40 cell map made of box sources (a floor box per cell and
// blocking boxes on a tenth of the cells), goal at most 30 ms; and a nearest-point sample within
// 5 units on it, goal at most 10 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

std::vector<NavMeshBuildSource> MapSources() {
    std::vector<NavMeshBuildSource> sources;
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int x = 0; x < 40; ++x) {
        for (int z = 0; z < 40; ++z) {
            sources.push_back(NavMeshBuildSource::Box({x + 0.5f - 20, -0.5f, z + 0.5f - 20}, {1, 1, 1}));
            if ((next() >> 16) % 10 == 0)
                sources.push_back(NavMeshBuildSource::Box({x + 0.5f - 20, 0.5f, z + 0.5f - 20}, {1, 1, 1},
                                                          Quaternion::identity(), NavArea::kNotWalkable));
        }
    }
    return sources;
}

void BM_NavBuild40x40(benchmark::State& state) {
    std::vector<NavMeshBuildSource> sources = MapSources();
    int polygons = 0;
    for (auto _ : state) {
        auto data = NavMeshBuilder::Build(sources, {0, 0, 0}, {200, 4, 200});
        polygons = data->polygonCount();
        benchmark::DoNotOptimize(data);
    }
    state.counters["sources"] = double(sources.size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavBuild40x40)->Unit(benchmark::kMillisecond);

void BM_NavSample(benchmark::State& state) {
    NavMesh::RemoveAll();
    NavMesh::AddNavMeshData(NavMeshBuilder::Build(MapSources(), {0, 0, 0}, {200, 4, 200}));
    unsigned seed = 7;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    long found = 0, n = 0;
    for (auto _ : state) {
        Vector3 p{float((next() >> 8) % 4000) / 100 - 20, 0, float((next() >> 8) % 4000) / 100 - 20};
        found += NavMesh::SamplePosition(p, 5).has_value();
        ++n;
    }
    state.counters["found"] = double(found) / double(n ? n : 1);
    NavMesh::RemoveAll();
}
BENCHMARK(BM_NavSample)->Unit(benchmark::kMicrosecond);

}  // namespace
