// Layout and hit testing of a canvas of 1,000 widgets: ten panels, each with a grid of 33 rows
// (a button on an image, an icon and a label). The goal is at most 200 us per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {
// Creates a named child and sizes it; the returned transform belongs to the new object, so callers
// reach the object through it to add components.
RectTransform& Rect(const std::string& name, Transform& parent, Vector2 size) {
    RectTransform& rt = RectTransform::Of(*SceneObject::CreateChild(name, parent));
    rt.SetSizeDelta(size);
    return rt;
}

// Builds the canvas once; returns how many widgets (objects under the canvas) it holds.
int BuildCanvas() {
    // Starting from an empty world and UI system lets every benchmark build its own canvas without
    // inheriting widgets from the one before.
    World::Get().Reset();
    UISystem::Get().Reset();
    UIScreen::SetSize(1080, 1920);
    SceneObject* root = SceneObject::Create("canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    int widgets = 0;
    for (int p = 0; p < 10; ++p) {
        RectTransform& panel = Rect("panel", root->transform(), {700, 1200});
        // The panels overlap almost completely: panel 3 sits at (20, 30) and panel 9 at (20, 90),
        // while each is 700 x 1200.
        panel.SetAnchoredPosition({static_cast<float>(p % 2) * 20, static_cast<float>(p) * 10});
        panel.gameObject().AddComponent<UIImage>();
        panel.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        auto* grid = panel.gameObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({220, 100});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        // Three columns fit the panel: 3 x 220 plus two gaps of 10 is 680 of 700 wide, and 33 rows
        // make 11 lines, 11 x 100 plus ten gaps of 10, exactly 1200 high.
        grid->SetConstraintCount(3);
        ++widgets;
        for (int r = 0; r < 33; ++r) {
            RectTransform& row = Rect("row", panel.transform(), {220, 100});
            row.gameObject().AddComponent<UIImage>();
            row.gameObject().AddComponent<Button>();
            RectTransform& icon = Rect("icon", row.transform(), {60, 60});
            icon.SetAnchors({0, 0.5f}, {0, 0.5f});
            icon.SetAnchoredPosition({40, 0});
            icon.gameObject().AddComponent<UIImage>()->SetColor({1, 0.8f, 0.2f, 1});
            RectTransform& label = Rect("label", row.transform(), {140, 60});
            label.SetAnchoredPosition({30, 0});
            auto* text = label.gameObject().AddComponent<Text>();
            // The number runs on across panels, so each label has its own text: p = 2 and r = 5
            // gives "Item 71".
            text->SetText("Item " + std::to_string(p * 33 + r));
            text->SetRaycastTarget(false);
            // Row, icon and label. With the panel that is 1 + 33 x 3 = 100 per panel and 1,000 in
            // all.
            widgets += 3;
        }
    }
    UISystem::Get().BuildDrawList();  // labels raster once, as on the first shown frame
    return widgets;
}

void BM_LayoutAndHitTest(benchmark::State& state) {
    int widgets = BuildCanvas();
    std::vector<RaycastResult> hits;
    float x = 100;
    for (auto _ : state) {
        UISystem::Get().Raycast({x, 900}, hits);  // a full layout pass, then the hit test
        benchmark::DoNotOptimize(hits.data());
        // The probe walks from 100 to 1003 in steps of 7 and then starts again, so the hit test is
        // timed over 130 different points.
        x = x > 1000 ? 100 : x + 7;
    }
    state.counters["widgets"] = widgets;
    // Read after the loop, so it reflects the list as the last probe left it, not an average.
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_LayoutAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_Layout(benchmark::State& state) {
    BuildCanvas();
    for (auto _ : state) UISystem::Get().Layout();
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    BuildCanvas();
    for (auto _ : state) {
        const UIDrawList& list = UISystem::Get().BuildDrawList();
        benchmark::DoNotOptimize(list.batches.data());
    }
    // One more build after the timed loop supplies the count, which keeps the counter out of the
    // measurement.
    state.counters["batches"] = static_cast<double>(UISystem::Get().BuildDrawList().batches.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
}  // namespace
