#include <cmath>

#include "UITestFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::uitest;

namespace {
class RectTransformTest : public UITest {};

Canvas& ScaledCanvas(Vector2 reference, float match) {
    Canvas& c = UITest::MakeCanvas();
    auto* scaler = c.gameObject().AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    return c;
}
}  // namespace

// The first enabled scaler decides, through a remembered lookup that must follow scalers being
// switched off and on, destroyed and added.
TEST_F(RectTransformTest, TheFirstEnabledScalerScalesTheCanvas) {
    UIScreen::SetSize(1500, 2000);
    Canvas& canvas = MakeCanvas();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    auto* half = canvas.gameObject().AddComponent<CanvasScaler>();
    half->SetReferenceResolution({3000, 4000});
    auto* twice = canvas.gameObject().AddComponent<CanvasScaler>();
    twice->SetReferenceResolution({750, 1000});
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    half->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    half->SetEnabled(true);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    Destroy(half);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
    twice->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
}

// The scaler keeps its last answer: each change of the screen or of its settings must be seen.
TEST_F(RectTransformTest, TheScaleFollowsEveryChangeOfScreenAndSettings) {
    struct Step {
        int width, height;
        Vector2 reference;
        float match;
    };
    const Step steps[] = {
        {1500, 2000, {750, 1000}, 0},  {1500, 2000, {750, 1000}, 0},  {3000, 2000, {750, 1000}, 0},
        {3000, 2000, {750, 1000}, 1},  {3000, 2000, {1500, 1000}, 1}, {3000, 2000, {1500, 500}, 1},
        {3000, 2000, {1500, 500}, 0.5f}, {1500, 2000, {750, 1000}, 0},
    };
    Canvas& canvas = ScaledCanvas({750, 1000}, 0);
    auto* scaler = canvas.gameObject().GetComponent<CanvasScaler>();
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height << " ref " << s.reference.x << "x"
                                          << s.reference.y << " match " << s.match);
        UIScreen::SetSize(s.width, s.height);
        scaler->SetReferenceResolution(s.reference);
        scaler->SetMatchWidthOrHeight(s.match);
        float w = std::log2(static_cast<float>(s.width) / s.reference.x);
        float h = std::log2(static_cast<float>(s.height) / s.reference.y);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), std::exp2(w + (h - w) * s.match));
    }
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceRectanglesUnderTwoReferenceResolutions) {
    struct Case {
        Vector2 screen, reference;
        float match;
        float scale;  // expected screen pixels per canvas unit
    };
    const Case cases[] = {
        {{1080, 1920}, {750, 1334}, 0, 1080.0f / 750},
        {{1080, 1920}, {1080, 1920}, 0, 1},
        {{1536, 2048}, {750, 1334}, 1, 2048.0f / 1334},
        {{1536, 2048}, {750, 1334}, 0.5f, std::sqrt((1536.0f / 750) * (2048.0f / 1334))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " ref " << c.reference.x << " match " << c.match);
        ResetAll();
        UIScreen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas& canvas = ScaledCanvas(c.reference, c.match);
        UISystem::Get().Layout();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        const float s = c.scale;

        // Top-right corner, pivot at its own top-right, 10 by 20 units in from the corner.
        RectTransform& corner = MakeRect("corner", canvas.transform(), {100, 50}, {}, {1, 1});
        corner.SetPivot({1, 1});
        corner.SetAnchoredPosition({-10, -20});
        ExpectRect(corner.GetScreenRect(), c.screen.x - 110 * s, 20 * s, 100 * s, 50 * s, 1e-2f);

        // Stretched over the whole canvas less 10 units on each side.
        RectTransform& stretch = MakeRect("stretch", canvas.transform(), {});
        stretch.SetAnchors({0, 0}, {1, 1});
        stretch.SetOffsetMin({10, 10});
        stretch.SetOffsetMax({-10, -10});
        ExpectRect(stretch.GetScreenRect(), 10 * s, 10 * s, c.screen.x - 20 * s, c.screen.y - 20 * s, 1e-2f);

        // Bottom-centre anchor with a bottom pivot sits on the bottom edge.
        RectTransform& bottom = MakeRect("bottom", canvas.transform(), {200, 80}, {0, 30}, {0.5f, 0});
        bottom.SetPivot({0.5f, 0});
        bottom.SetAnchoredPosition({0, 30});
        ExpectRect(bottom.GetScreenRect(), c.screen.x / 2 - 100 * s, c.screen.y - 110 * s, 200 * s, 80 * s, 1e-2f);
    }
}

TEST_F(RectTransformTest, SafeAreaColumnOnAThreeByFourScreenUnderTwoReferences) {
    // A 3:4 screen whose safe area is the centred 9:16 column (height x 9 / 16 wide).
    const float W = 1536, H = 2048, colW = H * 9 / 16, colX = (W - colW) / 2;
    for (Vector2 reference : {Vector2{750, 1334}, Vector2{1080, 1920}}) {
        SCOPED_TRACE(reference.x);
        ResetAll();
        UIScreen::SetSize(1536, 2048);
        UIScreen::SetSafeArea({colX, 0, colW, H});
        Canvas& canvas = ScaledCanvas(reference, 0);
        UISystem::Get().Layout();
        UIRect safe = UIScreen::safeArea();
        Vector2 size = canvas.size();

        // The safe-area fitter's way: anchored at the bottom-left, sized and placed in canvas units.
        RectTransform& panel = MakeRect("panel", canvas.transform(), {}, {}, {0, 0});
        Vector2 newSize{safe.width / W * size.x, safe.height / H * size.y};
        Vector2 newPos{safe.x / W * size.x, safe.y / H * size.y};
        panel.SetSizeDelta(newSize);
        panel.SetAnchoredPosition(newPos + newSize * 0.5f);
        ExpectRect(panel.GetScreenRect(), colX, 0, colW, H, 0.05f);

        // The same column by stretched anchors.
        RectTransform& stretched = MakeRect("stretched", canvas.transform(), {});
        stretched.SetAnchors({safe.x / W, safe.y / H}, {safe.xMax() / W, safe.yMax() / H});
        stretched.SetSizeDelta({});
        stretched.SetAnchoredPosition({});
        ExpectRect(stretched.GetScreenRect(), colX, 0, colW, H, 0.05f);
    }
}

TEST_F(RectTransformTest, AnchoredPositionStaysWhenParentResizesOrAnchorsChange) {
    Canvas& canvas = MakeCanvas();
    RectTransform& parent = MakeRect("parent", canvas.transform(), {400, 300});
    RectTransform& child = MakeRect("child", parent.transform(), {50, 50}, {}, {0, 1});
    child.SetAnchoredPosition({20, -30});
    EXPECT_EQ(child.transform().localPosition(), (Vector3{-200 + 20, 150 - 30, 0}));

    parent.SetSizeDelta({600, 500});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{20, -30}));
    EXPECT_EQ(child.transform().localPosition(), (Vector3{-300 + 20, 250 - 30, 0}));

    // A new anchor keeps anchoredPosition, so the element moves with it.
    child.SetAnchors({1, 0}, {1, 0});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{20, -30}));
    EXPECT_EQ(child.transform().localPosition(), (Vector3{300 + 20, -250 - 30, 0}));

    // A local move (as a tween would make) shows in anchoredPosition at once.
    child.transform().SetLocalPosition({300, -250, 5});
    EXPECT_EQ(child.anchoredPosition3D(), (Vector3{0, 0, 5}));
}

TEST_F(RectTransformTest, ReparentingKeepsWorldCornersAndMeasuresAgainstTheNewParent) {
    Canvas& canvas = MakeCanvas();
    RectTransform& a = MakeRect("a", canvas.transform(), {200, 200}, {-150, 0});
    RectTransform& b = MakeRect("b", canvas.transform(), {300, 100}, {200, 100});
    b.transform().SetLocalScale({2, 2, 1});
    RectTransform& item = MakeRect("item", a.transform(), {40, 20}, {10, 10});
    auto before = item.GetWorldCorners();

    item.transform().SetParent(&b.transform(), true);
    auto after = item.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }
    // Centre-anchored under b (centre (200, 100), scale 2): (-140, 10) - (200, 100) over 2.
    EXPECT_NEAR(item.anchoredPosition().x, -170, 1e-3f);
    EXPECT_NEAR(item.anchoredPosition().y, -45, 1e-3f);

    // The world scale stayed too: 0.5 locally under b's 2.
    EXPECT_NEAR(item.transform().localScale().x, 0.5f, 1e-6f);

    // From now on it follows b's rectangle: anchored at b's left edge, 170 units in, 10 wide to its left.
    item.SetAnchors({0, 0}, {0, 0});
    b.SetSizeDelta({500, 100});
    EXPECT_NEAR(item.anchoredPosition().x, -170, 1e-3f);
    EXPECT_NEAR(item.GetWorldRect().x, 200 + 2 * (-250 - 170 - 10), 1e-2f);
}

TEST_F(RectTransformTest, ScreenPointToLocalFollowsRotationAndScale) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("r", canvas.transform(), {200, 100}, {100, 0});
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    rt.transform().SetLocalScale({2, 2, 1});
    // Local +x now points up the screen, two pixels per unit.
    Vector2 local;
    ASSERT_TRUE(rt.ScreenPointToLocalPoint(Screen(100, 60), local));
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(rt.ContainsScreenPoint(Screen(100, 199)));   // local x 99.5
    EXPECT_FALSE(rt.ContainsScreenPoint(Screen(100, 201)));  // local x 100.5
    EXPECT_FALSE(rt.ContainsScreenPoint(Screen(210, 0)));    // local y -55

    // A collapsed element maps no point.
    rt.transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt.ScreenPointToLocalPoint(Screen(0, 0), local));
}

TEST_F(RectTransformTest, SiblingOrderDecidesDrawingAndHitOrder) {
    Canvas& canvas = MakeCanvas();
    RectTransform& first = MakeRect("first", canvas.transform(), {100, 100});
    RectTransform& second = MakeRect("second", canvas.transform(), {100, 100});
    Add<UIImage>(first);
    Add<UIImage>(second);
    auto top = [] { return EventSystem::Get().RaycastAll(Screen(0, 0)).front().gameObject->name(); };
    EXPECT_EQ(top(), "second");
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(top(), "first");
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].triangles.size(), 12u);  // two quads, second first
}

TEST_F(RectTransformTest, ACanvasInsideACanvasIsPartOfItsTree) {
    Canvas& outer = MakeCanvas("outer", 0);
    RectTransform& holder = MakeRect("holder", outer.transform(), {200, 100}, {50, 0});
    Canvas& inner = *holder.gameObject().AddComponent<Canvas>();
    inner.SetSortingOrder(10);
    Add<UIImage>(MakeRect("item", holder.transform(), {20, 20}));
    EXPECT_FALSE(inner.isRootCanvas());
    EXPECT_EQ(holder.size(), (Vector2{200, 100}));  // not stretched to the screen
    EXPECT_EQ(UISystem::Get().Canvases(), (std::vector<Canvas*>{&outer}));
    EXPECT_EQ(holder.canvas(), &outer);
    ExpectRect(holder.transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->GetScreenRect(),
               375 + 50 - 10, 667 - 10, 20, 20);
}

// Reading a rectangle brings its whole chain up to date, parents first, through stretching
// elements and an object without a rectangle (an empty one at its origin); a layout pass
// afterwards finds nothing left to move.
TEST_F(RectTransformTest, ADeepChainReadsWhereTheLayoutPassPutsIt) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas.transform(), {400, 300});
    RectTransform& inset = MakeRect("inset", panel.transform(), {-20, -20});
    inset.SetAnchors({0, 0}, {1, 1});
    RectTransform& corner = MakeRect("corner", inset.transform(), {40, 20}, {30, -20}, {0, 1});
    SceneObject* plain = SceneObject::CreateChild("plain", inset.transform());
    plain->transform().SetLocalPosition({30, 40, 0});
    RectTransform& dot = MakeRect("dot", plain->transform(), {10, 10}, {5, 5});

    struct Case {
        Vector2 panelSize;
        UIRect corner, dot;  // canvas space, lower-left corner first
    };
    const Case cases[] = {
        {{400, 300}, {-180, 110, 40, 20}, {30, 40, 10, 10}},
        {{600, 500}, {-280, 210, 40, 20}, {30, 40, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelSize.x);
        panel.SetSizeDelta(c.panelSize);
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) UISystem::Get().Layout();
            UIRect r = corner.GetWorldRect();
            ExpectRect(r, c.corner.x, c.corner.y, c.corner.width, c.corner.height);
            r = dot.GetWorldRect();
            ExpectRect(r, c.dot.x, c.dot.y, c.dot.width, c.dot.height);
        }
    }
}
