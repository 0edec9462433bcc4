// What gathering a frame costs: the world pass over many mesh renderers (each composing its
// transform chain) and the billboards of busy particle systems, before any backend draws.
#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

static void BM_CollectFrame(benchmark::State& state) {
    World::Get().Reset();
    const int renderers = static_cast<int>(state.range(0));
    SceneObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 10, -20});
    auto material = std::make_shared<Material>("shared");
    for (int i = 0; i < renderers; ++i) {
        // Two levels deep, as prefab parts usually are.
        SceneObject* root = SceneObject::Create("actor");
        root->transform().SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
        auto* r = SceneObject::CreateChild("body", root->transform())->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Primitive(i % 2 ? PrimitiveType::Capsule : PrimitiveType::Box));
        r->SetSharedMaterial(material);
    }
    for (int i = 0; i < 10; ++i) {
        auto* ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->Emit(100);
    }
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });
    for (auto _ : state) {
        RenderFrame f = RenderSystem::Get().Collect();
        benchmark::DoNotOptimize(f.meshes.data());
    }
    state.SetItemsProcessed(state.iterations() * renderers);
    RenderSystem::Get().SetCanvasSource(nullptr);
    World::Get().Reset();
}
BENCHMARK(BM_CollectFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
