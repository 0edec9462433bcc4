// What a 3D model inside the canvas costs per frame in a real window (run it under xvfb-run): the
// shipped first hero on a render target view of 500 x 700 pixels, drawn by the view's camera into
// its picture and shown by the canvas, against the same frame with the widget and its stage
// switched off. Skips without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "PrefabData.pb.h"
#include "bench/engine/render/ShippedPrefab.h"
#include "engine/app/FrameDriver.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/RenderPrefabParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTargetView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Window.h"

using namespace engine;

// range(0): 1 with the model view drawn, 0 with it switched off.
static void BM_ModelViewFrameInAWindow(benchmark::State& state) {
    const bool withView = state.range(0) != 0;
    World::Get().Reset();
    UISystem::Get().Reset();
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Window::Options wo;
    wo.hidden = true;
    std::unique_ptr<Window> window = Window::Open(wo);
    if (!window || !RenderSystem::Get().Start("gl", wo.width, wo.height)) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    Camera::SetScreenSize(wo.width, wo.height);
    UIScreen::SetSize(wo.width, wo.height);
    RegisterRenderPrefabParts();
    SceneObject* canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UIImage>()->SetColor({0.1f, 0.12f, 0.2f, 1});
    SceneObject* widget = SceneObject::CreateChild("model", canvas->transform());
    RectTransform::Of(*widget).SetSizeDelta({500, 700});
    UISystem::Get().Layout();
    auto* view = widget->AddComponent<RenderTargetView>();
    const rec::PrefabData hero = bench::LoadPrefab("actor/heroes/hero1.prefab.PrefabData.txtpb");
    if (SceneObject* m = PrefabInstantiator::Instantiate(hero, {}, Quaternion::identity())) {
        m->transform().SetParent(view->content(), false);
        m->transform().SetLocalPosition({0, -0.5f, 3.6f});
        m->transform().SetLocalEulerAngles({0, 180, 0});
    }
    widget->SetActive(withView);
    view->stage()->SetActive(withView);
    for (auto _ : state) {
        FrameDriver::Get().Frame(1.0f / 60);
        window->Present();
    }
    state.counters["targetPasses"] = RenderSystem::Get().stats().targetPasses;
    state.counters["meshDraws"] = RenderSystem::Get().stats().meshDraws;
    RenderSystem::Get().Stop();
    window.reset();
    UISystem::Get().Reset();
    UIScreen::Reset();
    World::Get().Reset();
}
BENCHMARK(BM_ModelViewFrameInAWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
