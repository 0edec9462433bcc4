/*
 * Checks the draw list that the UI system builds from a scene: which batches come out, in what
 * order, and with which triangles, colours, texture coordinates and clip rectangles. The tests
 * build small canvases through the fixture, set properties on the graphics, then read either a
 * graphic's own mesh in local units or the batches of BuildDrawList in screen pixels. Local y runs
 * up and screen y runs down, so an element centred on the canvas sits around (375, 667) in a
 * batch. Where a mask shapes the drawing, a raycast checks that touches follow the same shape.
 */
#include <cmath>
#include <memory>

#include "UITestFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::uitest;

namespace {
class DrawListTest : public UITest {
public:
    // Makes an opaque white image of four bytes per pixel. Each call returns a new object under
    // the same name, so tests compare images by pointer.
    static std::shared_ptr<const Image> Picture(int w, int h) {
        auto image = std::make_shared<Image>();
        image->width = w;
        image->height = h;
        image->rgba.assign(static_cast<size_t>(w * h * 4), 255);
        image->name = "picture";
        return image;
    }

    // Sums half the absolute cross product of each triangle's edges, so winding does not matter.
    // Triangles that overlap are counted twice, which lets a test notice doubled geometry.
    static float Area(const UIDrawBatch& b) {
        float sum = 0;
        for (size_t i = 0; i + 2 < b.triangles.size(); i += 3) {
            Vector2 p = b.triangles[i].position, q = b.triangles[i + 1].position, r = b.triangles[i + 2].position;
            sum += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return sum;
    }

    static UIRect Bounds(const UIDrawBatch& b) {
        // Starts inverted so that the first vertex sets all four limits. A batch without vertices
        // would give a negative width and height.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& v : b.triangles) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// A full-screen dark band mesh with a rectangular hole, and a filter that lets touches through it.
class HoleMask : public MeshGraphic {
public:
    // In the mask's local units, y up. It must stay inside the rectangle, or the bands below would
    // overlap or turn inside out. Writing it does not rebuild the mesh by itself.
    UIRect hole{-20, -20, 40, 40};
    // Returns false only for a point that converts to local space and falls in the hole. A point
    // that cannot be converted counts as on the mask, so the mask keeps the touch.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override {
        Vector2 local;
        return !rectTransform().ScreenPointToLocalPoint(screenPoint, local) || !hole.Contains(local);
    }

protected:
    // Builds the frame from four quads that do not overlap: left and right take the full height,
    // top and bottom only the hole's width. For a 300 square with a 40 square hole that is 2 * 130
    // * 300 + 2 * 40 * 130 = 88400, which is 300 * 300 - 40 * 40.
    void OnPopulateMesh(UIMesh& mesh) override {
        UIRect r = rectTransform().rect();
        auto band = [&](float x0, float y0, float x1, float y1) { mesh.AddQuad({x0, y0}, {x1, y1}, color()); };
        band(r.x, r.y, hole.x, r.yMax());                   // left
        band(hole.x, hole.yMax(), hole.xMax(), r.yMax());  // top
        band(hole.xMax(), r.y, r.xMax(), r.yMax());        // right
        band(hole.x, r.y, hole.xMax(), hole.y);            // bottom
        // Two of the three indices are valid, so this shows that a single bad one drops the whole
        // triangle.
        mesh.AddTriangle(0, 1, 999);                       // out of range: dropped
    }
};
}  // namespace

TEST_F(DrawListTest, FilledImagesCoverTheirFillAmount) {
    using M = UIImage::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        UIRect bounds;  // screen pixels; the image spans (325, 617) to (425, 717)
        float areaFraction;
    };
    // Origins read from the expected bounds: horizontal 0 is left and 1 right, vertical 0 is
    // bottom and 1 top, radial 0 is bottom, 1 right, 2 top and 3 left.
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.5f, {325, 617, 50, 100}, 0.5f},
        {M::Horizontal, 1, true, 0.25f, {400, 617, 25, 100}, 0.25f},
        {M::Vertical, 0, true, 0.25f, {325, 692, 100, 25}, 0.25f},
        {M::Vertical, 1, true, 0.5f, {325, 617, 100, 50}, 0.5f},
        // Radial: from the top, clockwise, a quarter is the top-right quadrant.
        {M::Radial360, 2, true, 0.25f, {375, 617, 50, 50}, 0.25f},
        {M::Radial360, 2, false, 0.25f, {325, 617, 50, 50}, 0.25f},
        {M::Radial360, 0, true, 0.125f, {325, 667, 50, 50}, 0.125f},
        {M::Radial360, 1, true, 0.5f, {325, 667, 100, 50}, 0.5f},
        {M::Radial360, 3, true, 0.875f, {325, 617, 100, 100}, 0.875f},
        {M::Radial360, 0, true, 1.0f, {325, 617, 100, 100}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
        // A fresh scene for each case, since the check for exactly one batch would fail with the
        // previous image still there.
        ResetAll();
        Canvas& canvas = MakeCanvas();
        UIImage& image = Add<UIImage>(MakeRect("fill", canvas.transform(), {100, 100}));
        image.SetType(UIImage::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const UIDrawList& list = UISystem::Get().BuildDrawList();
        ASSERT_EQ(list.batches.size(), 1u);
        // Bounds and area are both needed. An eighth of a turn from the bottom is a triangle with
        // corners at the centre, the bottom middle and the bottom-left corner: its bounds are the
        // whole 50 x 50 quadrant, but its area is 1250, not 2500.
        ExpectRect(Bounds(list.batches[0]), c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height, 1e-2f);
        EXPECT_NEAR(Area(list.batches[0]), c.areaFraction * 100 * 100, 0.5f);
    }
    // Nothing at all at zero.
    ResetAll();
    Canvas& canvas = MakeCanvas();
    UIImage& image = Add<UIImage>(MakeRect("fill", canvas.transform(), {100, 100}));
    image.SetType(UIImage::Type::Filled);
    // A negative amount is clamped to 0, and an image with nothing filled adds no batch rather
    // than an empty one.
    image.SetFillAmount(-3);
    EXPECT_EQ(image.fillAmount(), 0);
    EXPECT_TRUE(UISystem::Get().BuildDrawList().batches.empty());
}

TEST_F(DrawListTest, SlicedImagesKeepTheirBorders) {
    Canvas& canvas = MakeCanvas();
    UIImage& image = Add<UIImage>(MakeRect("panel", canvas.transform(), {200, 100}));
    image.SetSprite(Picture(30, 30));
    image.SetType(UIImage::Type::Sliced);
    // Border widths are in sprite pixels and come out here as the same number of units, so 10 of
    // 30 pixels puts the inner texture coordinate at 1/3.
    image.SetBorder({10, 10, 10, 10});
    const UIMesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.triangleCount(), 18);  // nine quads
    // The first quad is the bottom-left corner: 10 units square, a third of the sprite.
    const auto& v = mesh.vertices();
    EXPECT_EQ(v[0].position, (Vector2{-100, -50}));
    EXPECT_EQ(v[2].position, (Vector2{-90, -40}));
    EXPECT_NEAR(v[2].uv.x, 1.0f / 3, 1e-6f);
    EXPECT_NEAR(v[2].uv.y, 1.0f / 3, 1e-6f);

    // Borders wider than the rectangle shrink together.
    image.rectTransform().SetSizeDelta({15, 100});
    const UIMesh& narrow = image.GetMesh();
    EXPECT_EQ(narrow.vertices()[2].position.x, -7.5f + 7.5f);
    EXPECT_EQ(narrow.triangleCount(), 12);  // the middle column has no width
}

TEST_F(DrawListTest, PreserveAspectAndNativeSize) {
    Canvas& canvas = MakeCanvas();
    UIImage& image = Add<UIImage>(MakeRect("pic", canvas.transform(), {100, 100}));
    // A 200 x 100 picture fits a 100 square at half scale, giving 100 x 50 centred in it. The
    // preferred width still reports the picture's own 200.
    image.SetSprite(Picture(200, 100));
    image.SetPreserveAspect(true);
    const UIMesh& mesh = image.GetMesh();
    EXPECT_EQ(mesh.vertices()[0].position, (Vector2{-50, -25}));
    EXPECT_EQ(mesh.vertices()[2].position, (Vector2{50, 25}));
    EXPECT_EQ(image.preferredWidth(), 200);
    // With stretched anchors the size would depend on the parent. SetNativeSize has to bring
    // anchorMax back to anchorMin for 200 x 100 to be the actual size.
    image.rectTransform().SetAnchors({0, 0}, {1, 1});
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().anchorMax(), (Vector2{0, 0}));
    EXPECT_EQ(image.rectTransform().size(), (Vector2{200, 100}));
}

TEST_F(DrawListTest, MissingSpriteDrawsThePlaceholderAndLogsOncePerName) {
    int loads = 0;
    // Counts its calls, so the test can tell a remembered name from one that is loaded again.
    UIResources::SetSpriteLoader([&](std::string_view name) -> std::shared_ptr<const Image> {
        ++loads;
        return name == "ok.png" ? Picture(4, 4) : nullptr;
    });
    LogCapture log;
    Canvas& canvas = MakeCanvas();
    UIImage& a = Add<UIImage>(MakeRect("a", canvas.transform(), {10, 10}));
    UIImage& b = Add<UIImage>(MakeRect("b", canvas.transform(), {10, 10}));
    UIImage& c = Add<UIImage>(MakeRect("c", canvas.transform(), {10, 10}));
    a.SetSprite("gone.png");
    b.SetSprite("gone.png");
    c.SetSprite("ok.png");
    EXPECT_EQ(log.Count("gone.png"), 1);
    // Three sprites but two loads: a failed name is remembered too, so the second "gone.png"
    // neither calls the loader nor logs.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(UIResources::IsPlaceholder(a.sprite()));
    EXPECT_FALSE(UIResources::IsPlaceholder(c.sprite()));
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 2u);  // a and b share the placeholder
    EXPECT_EQ(list.batches[0].image, Image::Placeholder());
    EXPECT_EQ(list.batches[0].triangles.size(), 12u);
}

TEST_F(DrawListTest, CanvasGroupAlphasMultiplyAndZeroDrawsNothing) {
    Canvas& canvas = MakeCanvas();
    RectTransform& outer = MakeRect("outer", canvas.transform(), {200, 200});
    RectTransform& inner = MakeRect("inner", outer.transform(), {100, 100});
    Add<CanvasGroup>(outer).SetAlpha(0.5f);
    CanvasGroup& innerGroup = Add<CanvasGroup>(inner);
    innerGroup.SetAlpha(0.5f);
    UIImage& image = Add<UIImage>(inner);
    image.SetColor({1, 1, 1, 0.8f});
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    // Both groups and the image's own colour multiply: 0.5 * 0.5 * 0.8 = 0.2. Without the inner
    // group it is 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(list.batches[0].triangles[0].color.a, 0.2f, 1e-6f);
    // A disabled group no longer counts.
    innerGroup.SetEnabled(false);
    EXPECT_NEAR(UISystem::Get().BuildDrawList().batches[0].triangles[0].color.a, 0.4f, 1e-6f);
    // Enabled again first, because a disabled group's zero alpha would not count and the image
    // would still be drawn.
    innerGroup.SetEnabled(true);
    innerGroup.SetAlpha(0);
    EXPECT_TRUE(UISystem::Get().BuildDrawList().batches.empty());
}

TEST_F(DrawListTest, RectMaskClipsDrawingAndHitsOfItsContent) {
    Canvas& canvas = MakeCanvas();
    RectTransform& view = MakeRect("view", canvas.transform(), {100, 100});
    Add<RectMask2D>(view);
    // Spans x from -20 to 80 while the mask ends at 50, so it is partly visible. The other image
    // starts 130 units above the mask's top edge and is left out entirely.
    Add<UIImage>(MakeRect("inside", view.transform(), {100, 40}, {30, 0}));
    Add<UIImage>(MakeRect("outside", view.transform(), {40, 40}, {0, 200}));
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].triangles.size(), 6u);  // the outside one is culled
    EXPECT_TRUE(list.batches[0].clip);
    // The clip rectangle is the mask's own area in screen pixels, not its overlap with the image.
    ExpectRect(list.batches[0].clipRect, 325, 617, 100, 100);
    // The part of "inside" past the mask's right edge is not hit.
    EXPECT_EQ(EventSystem::Get().RaycastAll(Screen(40, 0)).size(), 1u);
    EXPECT_TRUE(EventSystem::Get().RaycastAll(Screen(60, 0)).empty());
}

TEST_F(DrawListTest, BatchesFollowTexturesAndCanvasOrder) {
    // Created first but sorted last, so the result shows that sorting order decides and not
    // creation order.
    Canvas& front = MakeCanvas("front", 1);
    Canvas& back = MakeCanvas("back", 0);
    Add<UIImage>(MakeRect("f", front.transform(), {10, 10}));
    Add<UIImage>(MakeRect("b1", back.transform(), {10, 10}));
    Add<UIImage>(MakeRect("b2", back.transform(), {10, 10}));
    RawImage& raw = Add<RawImage>(MakeRect("b3", back.transform(), {10, 10}));
    raw.SetTexture(Picture(2, 2));
    // The left half of the picture, to tell the two texture axes apart in the checks below.
    raw.SetUVRect({0, 0, 0.5f, 1});
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    EXPECT_EQ(list.screenWidth, 750);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].image, nullptr);           // b1 and b2 together
    EXPECT_EQ(list.batches[0].triangles.size(), 12u);
    EXPECT_EQ(list.batches[1].image, raw.textureImage());
    EXPECT_NEAR(list.batches[1].triangles[2].uv.x, 0.5f, 1e-6f);  // uv flipped into row order
    EXPECT_NEAR(list.batches[1].triangles[2].uv.y, 0.0f, 1e-6f);
    // This image has no texture either, but it cannot join the first batch: the raw image is drawn
    // between them, and merging would change what covers what.
    EXPECT_EQ(list.batches[2].triangles.size(), 6u);     // the front canvas last
    // A disabled canvas draws nothing.
    front.SetEnabled(false);
    EXPECT_EQ(UISystem::Get().BuildDrawList().batches.size(), 2u);
}

TEST_F(DrawListTest, MeshGraphicsDrawTheirOwnTrianglesAndFilterHits) {
    Canvas& canvas = MakeCanvas();
    RectTransform& below = MakeRect("below", canvas.transform(), {40, 40});
    Add<UIImage>(below);
    // Drawn over "below", with a hole exactly as large as that image. Both are untextured, so they
    // share a batch although their colours differ.
    HoleMask& mask = Add<HoleMask>(MakeRect("mask", canvas.transform(), {300, 300}));
    mask.SetColor({0, 0, 0, 0.5f});
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].triangles.size(), 6u + 8 * 3);  // the dropped triangle is not drawn
    // The image below adds 1600 and the mask 88400, so the sum is 90000.
    EXPECT_NEAR(Area(list.batches[0]), 40 * 40 + 300 * 300 - 40 * 40, 1);
    // Inside the hole the touch reaches the image below; outside the mask takes it.
    EXPECT_EQ(EventSystem::Get().RaycastAll(Screen(0, 0)).front().gameObject->name(), "below");
    EXPECT_EQ(EventSystem::Get().RaycastAll(Screen(100, 0)).front().gameObject->name(), "mask");
    // A moved hole needs a rebuild, which SetVerticesDirty asks for.
    mask.hole = {-100, -100, 10, 10};
    mask.SetVerticesDirty();
    EXPECT_NEAR(Area(UISystem::Get().BuildDrawList().batches[0]), 40 * 40 + 300 * 300 - 10 * 10, 1);
}
