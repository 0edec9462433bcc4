#include <vector>

#include "UITestFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::uitest;

namespace {
class LayoutTest : public UITest {
public:
    // Takes one sequence of changes through drawing passes, which always walk everything, and
    // through layout-only passes, and compares what each leaves behind, item by item.
    using Pass = void (*)();
    template <class Run, class Same>
    static void ExpectSameUnderBothPasses(const Run& run, const Same& same) {
        const auto drawn = run(+[] { UISystem::Get().BuildDrawList(); });
        const auto laidOut = run(+[] { UISystem::Get().Layout(); });
        ASSERT_EQ(drawn.size(), laidOut.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            same(laidOut[i], drawn[i]);
        }
    }
    // Offsets of a child's rectangle from its group's top-left corner: (left, top, width, height).
    static UIRect FromTopLeft(const RectTransform& group, const RectTransform& child) {
        UIRect g = group.GetWorldRect(), c = child.GetWorldRect();
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }
};
}  // namespace

TEST_F(LayoutTest, VerticalGroupStacksChildrenByAlignmentPaddingAndSpacing) {
    struct Case {
        TextAnchor alignment;
        std::vector<UIRect> expected;  // left, top, width, height
    };
    // Group 200 x 400, padding 10 left, 20 right, 30 top, 40 bottom, spacing 5; children 50, 100, 30 high.
    // The column is 190 high; the inner area 170 wide and 330 high.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {{10, 30, 80, 50}, {10, 85, 60, 100}, {10, 190, 100, 30}}},
        {TextAnchor::MiddleCenter, {{55, 100, 80, 50}, {65, 155, 60, 100}, {45, 260, 100, 30}}},
        {TextAnchor::LowerRight, {{100, 170, 80, 50}, {120, 225, 60, 100}, {80, 330, 100, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        ResetAll();
        Canvas& canvas = MakeCanvas();
        RectTransform& group = MakeRect("group", canvas.transform(), {200, 400});
        auto& layout = Add<VerticalLayoutGroup>(group);
        layout.SetPadding({10, 20, 30, 40});
        layout.SetSpacing(5);
        layout.SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children = {&MakeRect("a", group.transform(), {80, 50}),
                                                &MakeRect("b", group.transform(), {60, 100}),
                                                &MakeRect("c", group.transform(), {100, 30})};
        MakeRect("hidden", group.transform(), {500, 500}).gameObject().SetActive(false);
        UISystem::Get().Layout();
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            UIRect r = FromTopLeft(group, *children[i]);
            ExpectRect(r, c.expected[i].x, c.expected[i].y, c.expected[i].width, c.expected[i].height);
        }
        EXPECT_EQ(layout.preferredHeight(), 30 + 190 + 40);
        EXPECT_EQ(layout.preferredWidth(), 10 + 100 + 20);
    }
}

TEST_F(LayoutTest, HorizontalGroupGivesControlledChildrenTheirPreferredWidth) {
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect("row", canvas.transform(), {600, 50});
    auto& layout = Add<HorizontalLayoutGroup>(row);
    layout.SetSpacing(10);
    layout.SetChildControlWidth(true);
    Text& shortLabel = Add<Text>(MakeRect("short", row.transform(), {5, 50}));
    shortLabel.SetText("ab");
    Text& longLabel = Add<Text>(MakeRect("long", row.transform(), {5, 50}));
    longLabel.SetText("a much longer label");
    RectTransform& icon = MakeRect("icon", row.transform(), {40, 40});
    UISystem::Get().Layout();
    float w1 = shortLabel.preferredWidth(), w2 = longLabel.preferredWidth();
    ASSERT_GT(w2, 3 * w1);
    ExpectRect(FromTopLeft(row, shortLabel.rectTransform()), 0, 0, w1, 50);
    ExpectRect(FromTopLeft(row, longLabel.rectTransform()), w1 + 10, 0, w2, 50);
    ExpectRect(FromTopLeft(row, icon), w1 + w2 + 20, 0, 40, 40);  // no opinion: keeps its size
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns;
    };
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 1, 3},  // 350 wide fits 3 cells of 100 with 10 between
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        {GridLayoutGroup::Constraint::FixedRowCount, 2, 4},  // 7 children in 2 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        ResetAll();
        Canvas& canvas = MakeCanvas();
        RectTransform& grid = MakeRect("grid", canvas.transform(), {350, 500});
        auto& layout = Add<GridLayoutGroup>(grid);
        layout.SetCellSize({100, 80});
        layout.SetSpacing({10, 5});
        layout.SetConstraint(c.constraint);
        layout.SetConstraintCount(c.count);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 7; ++i) cells.push_back(&MakeRect("cell", grid.transform(), {1, 1}));
        UISystem::Get().Layout();
        EXPECT_EQ(layout.ColumnsFor(7), c.columns);
        int rows = (7 + c.columns - 1) / c.columns;
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            ExpectRect(FromTopLeft(grid, *cells[static_cast<size_t>(i)]), (i % c.columns) * 110.0f, (i / c.columns) * 85.0f, 100, 80);
        }
        EXPECT_EQ(layout.preferredHeight(), rows * 80 + (rows - 1) * 5);
    }
}

TEST_F(LayoutTest, ContentSizeFittersSizeToGroupsAndLabels) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect("list", canvas.transform(), {300, 10}, {}, {0.5f, 1});
    list.SetPivot({0.5f, 1});
    auto& layout = Add<VerticalLayoutGroup>(list);
    layout.SetPadding({0, 0, 8, 12});
    layout.SetSpacing(4);
    auto& fitter = Add<ContentSizeFitter>(list);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) Add<UIImage>(MakeRect("row", list.transform(), {300, 60}));
    // A label sized to its text, nested in the list: measured before the list.
    RectTransform& tag = MakeRect("tag", list.transform(), {10, 10});
    Text& label = Add<Text>(tag);
    label.SetText("fitted");
    auto& labelFitter = Add<ContentSizeFitter>(tag);
    labelFitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    UISystem::Get().Layout();
    EXPECT_NEAR(tag.size().x, label.preferredWidth(), 1e-4f);
    EXPECT_NEAR(tag.size().y, label.preferredHeight(), 1e-4f);
    float expected = 8 + 5 * 60 + tag.size().y + 5 * 4 + 12;
    EXPECT_NEAR(list.size().y, expected, 1e-3f);
    // Still hanging from the canvas's top edge.
    EXPECT_NEAR(list.GetWorldRect().yMax(), 1334.0f / 2, 1e-3f);
    // A row fewer shrinks it on the next pass.
    Destroy(&list.transform().GetChild(0)->gameObject());
    Frame();
    UISystem::Get().Layout();
    EXPECT_NEAR(list.size().y, expected - 64, 1e-3f);
}

TEST_F(LayoutTest, ALayoutOnlyPassPlacesEverythingAsADrawingPassDoes) {
    // A layout-only pass places what no layout group or fitter stands over while it walks, before
    // measuring: the same tree taken through the same changes must end where a drawing pass,
    // which measures everything first, puts it.
    const auto run = [](Pass pass) {
        ResetAll();
        Canvas& canvas = MakeCanvas();
        RectTransform& panel = MakeRect("panel", canvas.transform(), {-40, -40}, {}, {0, 0});
        panel.SetAnchors({0, 0}, {1, 1});
        RectTransform& corner = MakeRect("corner", panel.transform(), {50, 50}, {-30, -30}, {1, 1});
        RectTransform& list = MakeRect("list", panel.transform(), {200, 10}, {0, -10}, {0.5f, 1});
        list.SetPivot({0.5f, 1});
        Add<VerticalLayoutGroup>(list).SetSpacing(4);
        Add<ContentSizeFitter>(list).SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        Add<UIImage>(MakeRect("row", list.transform(), {200, 60}));
        // Hangs from the list's bottom edge, and has a child that first shows after the list grew.
        RectTransform& foot = MakeRect("foot", list.transform(), {200, 20}, {}, {0.5f, 0});
        // A label that widens to its text from its left edge.
        RectTransform& name = MakeRect("name", panel.transform(), {10, 40}, {-100, 200});
        name.SetPivot({0, 0.5f});
        Text& text = Add<Text>(name);
        text.SetText("a");
        Add<ContentSizeFitter>(name).SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        pass();
        Add<UIImage>(MakeRect("row", list.transform(), {200, 60}));
        RectTransform& badge = RectTransform::Of(*SceneObject::CreateChild("badge", foot.transform()));
        badge.SetSizeDelta({10, 10});
        // First seen by the pass in which the label widens: placed against the widened label.
        text.SetText("a longer name");
        RectTransform& mark = RectTransform::Of(*SceneObject::CreateChild("mark", name.transform()));
        pass();
        UIScreen::SetSize(800, 1200);
        pass();
        corner.transform().SetParent(&list.transform());
        pass();
        pass();
        std::vector<UIRect> rects;
        for (const RectTransform* rt : {&panel, &corner, &list, &foot, &badge, &name, &mark})
            rects.push_back(rt->GetWorldRect());
        return rects;
    };
    ExpectSameUnderBothPasses(run, [](const UIRect& laidOut, const UIRect& drawn) {
        ExpectRect(laidOut, drawn.x, drawn.y, drawn.width, drawn.height, 0);
    });
}

TEST_F(LayoutTest, ALayoutPassOverAnUnchangedTreeLeavesNothingBehind) {
    // Layout leaves a canvas out while its tree did not change since its last pass. Whatever
    // joins, leaves or wakes up in the tree must still be seen by the next pass: an element first
    // seen there follows its parent's later resizing, as it does under a drawing pass, which
    // always walks everything.
    struct Case {
        const char* name;
        void (*change)(RectTransform& panel, RectTransform& other, SceneObject& plain);
    };
    const Case cases[] = {
        {"a child joins",
         [](RectTransform& panel, RectTransform&, SceneObject&) {
             RectTransform::Of(*SceneObject::CreateChild("late", panel.transform())).SetSizeDelta({10, 10});
         }},
        {"an element moves to another parent",
         [](RectTransform& panel, RectTransform& other, SceneObject&) { other.transform().SetParent(&panel.transform()); }},
        {"a sleeping child wakes",
         [](RectTransform& panel, RectTransform&, SceneObject&) {
             panel.transform().Find("sleeper")->gameObject().SetActive(true);
         }},
        {"an object gets a rectangle", [](RectTransform&, RectTransform&, SceneObject& plain) { RectTransform::Of(plain); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = [&c](Pass pass) {
            ResetAll();
            Canvas& canvas = MakeCanvas();
            RectTransform& panel = MakeRect("panel", canvas.transform(), {-40, -40}, {}, {0, 0});
            panel.SetAnchors({0, 0}, {1, 1});
            // Measured from its lower-left corner, the middle of the panel moves as it resizes.
            panel.SetPivot({0, 0});
            RectTransform& other = MakeRect("other", canvas.transform(), {30, 30}, {100, 100});
            SceneObject* sleeper = SceneObject::CreateChild("sleeper", panel.transform());
            sleeper->SetActive(false);
            RectTransform::Of(*sleeper).transform().SetLocalPosition({5, 5, 0});
            SceneObject& plain = *SceneObject::CreateChild("plain", panel.transform());
            plain.transform().SetLocalPosition({-5, 5, 0});
            pass();
            pass();
            c.change(panel, other, plain);
            pass();
            pass();
            panel.SetSizeDelta({-200, -100});
            pass();
            std::vector<Vector3> where;
            for (Transform* child : panel.transform().children()) where.push_back(child->position());
            return where;
        };
        ExpectSameUnderBothPasses(run, [](Vector3 laidOut, Vector3 drawn) { EXPECT_EQ(laidOut, drawn); });
    }
}
