// What a busy chapter frame costs in a real window (run it under xvfb-run): the chapter's floor,
// 200 grunts built from their shipped template (capsules, spheres and cylinders, each painted by
// rank) and 2,000 glowing rounds with trails in flight, drawn through the OpenGL backend and
// presented. Skips without a display.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "PrefabData.pb.h"
#include "bench/engine/render/ShippedPrefab.h"
#include "engine/app/FrameDriver.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPrefabParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// Builds a crowded scene from shipped prefabs and times whole frames, from the frame driver's
// update to the window's present. The two prefab records are loaded once and instantiated many
// times before timing begins. The order of setup and teardown matters: the window opens before the
// render system starts on it, and the render system stops before the window goes. A missing
// display or graphics context ends the run early with an error.
const Color kRankPaint[] = {{0.86f, 0.32f, 0.24f, 1}, {0.95f, 0.58f, 0.18f, 1}, {0.62f, 0.32f, 0.9f, 1}};

// Only renderers whose material has a _Paint value above 0 take the colour; those with no material
// or without that value are left as they are.
void Paint(SceneObject& model, Color c) {
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>()) {
        const auto& m = r->sharedMaterial();
        if (m && m->GetFloat("_Paint") > 0) r->material()->SetColor(c);
    }
}

}  // namespace

static void BM_ChapterFrameInAWindow(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    World::Get().Reset();
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Window::Options wo;
    std::unique_ptr<Window> window = Window::Open(wo);
    // If the window did not open, Start is not called at all.
    if (!window || !RenderSystem::Get().Start("gl", wo.width, wo.height)) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    Camera::SetScreenSize(wo.width, wo.height);
    RegisterRenderPrefabParts();
    RenderSystem::Get().SetCanvasSource([] { return nullptr; });

    SceneObject* camera = SceneObject::Create("camera");
    camera->AddComponent<Camera>();
    camera->transform().SetPosition({0, 22, -16});
    // From 22 units up and pitched 55 degrees, the middle of the view meets the ground 22 / tan 55
    // = 15.4 units ahead, at z about -0.6, close to the floor's centre.
    camera->transform().SetRotation(Quaternion::Euler(55, 0, 0));
    SceneObject::Create("sun")->AddComponent<Light>()->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    auto* floor = SceneObject::Create("floor")->AddComponent<MeshRenderer>();
    floor->SetMesh(Mesh::Primitive(PrimitiveType::Box, {24, 0.2f, 30}));
    // Half the floor's thickness of 0.2, so its top lies at y = 0, where the grunts are placed.
    floor->transform().SetPosition({0, -0.1f, 0});

    const rec::PrefabData grunt = bench::LoadPrefab("actor/monsters/grunt.prefab.PrefabData.txtpb");
    const rec::PrefabData round = bench::LoadPrefab("bullettest/bt_bullet.prefab.PrefabData.txtpb");
    for (int i = 0; i < monsters; ++i) {
        // Twenty to a row, centred on x = 0: 200 grunts make ten rows from z -11 to 11.5, inside
        // the 24 x 30 floor.
        Vector3 at{static_cast<float>(i % 20) - 9.5f, 0, static_cast<float>(i / 20) * 2.5f - 11};
        if (SceneObject* m = PrefabInstantiator::Instantiate(grunt, at, Quaternion::Euler(0, 180, 0)))
            Paint(*m, kRankPaint[i % 3]);
    }
    std::vector<SceneObject*> rounds;
    for (int i = 0; i < bullets; ++i) {
        Vector3 at{static_cast<float>(i % 50) * 0.4f - 10, 0.9f, static_cast<float>(i / 50) * 0.6f - 12};
        // A failed instantiation is stored as null, which is why the frame loop tests each
        // pointer.
        rounds.push_back(PrefabInstantiator::Instantiate(round, at, Quaternion::identity()));
    }
    int frame = 0;
    for (auto _ : state) {
        // Rounds fly back and forth so that their trails stay drawn.
        const float dz = std::sin(static_cast<float>(frame++) * 0.2f) * 0.15f;
        // The sine is a step added to the position, not the position itself. Summed up, the steps
        // carry a round about 1.5 units forward and back again in some 31 frames, so it does not
        // drift away.
        for (SceneObject* r : rounds)
            if (r) r->transform().SetPosition(r->transform().position() + Vector3{0, 0, dz});
        FrameDriver::Get().Frame(1.0f / 60);
        window->Present();
    }
    // The figures are read while the render system is still running, ahead of the Stop below.
    state.counters["meshDraws"] = RenderSystem::Get().stats().meshDraws;
    state.counters["drawCalls"] = RenderSystem::Get().stats().drawCalls;
    state.counters["effectTriangles"] = RenderSystem::Get().stats().effectTriangles;
    state.counters["triangles"] = RenderSystem::Get().stats().meshTriangles + RenderSystem::Get().stats().effectTriangles;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    RenderSystem::Get().SetCanvasSource(nullptr);
    // Stopping comes first because releasing OpenGL objects needs the context, which goes with the
    // window.
    RenderSystem::Get().Stop();
    window.reset();
    World::Get().Reset();
}
// Wall-clock time is used because waiting for the display or the driver takes no processor time;
// the fps counter follows the same clock.
BENCHMARK(BM_ChapterFrameInAWindow)->Args({200, 2000})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
