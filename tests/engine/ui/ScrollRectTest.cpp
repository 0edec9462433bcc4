#include <cmath>
#include <vector>

#include "UITestFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::uitest;

namespace {
// A 300 x 300 vertical list at the screen centre with 1200 units of content, top edges aligned.
class ScrollRectTest : public UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        Canvas& canvas = MakeCanvas();
        RectTransform& view = MakeRect("view", canvas.transform(), {300, 300});
        Add<UIImage>(view);
        Add<RectMask2D>(view);
        scroll = &Add<ScrollRect>(view);
        content = &MakeRect("content", view.transform(), {});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Drags by `step` screen pixels per frame, one frame per move.
    void Drag(Vector2 from, Vector2 step, int moves, bool release = true) {
        EventSystem& es = EventSystem::Get();
        es.PointerDown(from);
        Frame();
        Vector2 p = from;
        for (int i = 0; i < moves; ++i) {
            p += step;
            es.PointerMove(p);
            Frame();
        }
        if (release) es.PointerUp(p);
    }

    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};
}  // namespace

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaDecaysWhilePaused) {
    Drag(Screen(0, 0), {0, -20}, 5);  // up the screen
    // The first 20 pixels carry the pointer past the drag threshold; the drag follows from there.
    EXPECT_NEAR(y(), 80, 1e-3f);
    EXPECT_GT(scroll->velocity().y, 300);
    EXPECT_FALSE(scroll->isDragging());

    // Glides on after the release, in unscaled time even with the game stopped.
    Time::SetTimeScale(0);
    float released = y();
    std::vector<float> speeds;
    for (int i = 0; i < 400; ++i) {
        Frame();
        speeds.push_back(scroll->velocity().y);
    }
    EXPECT_GT(y(), released + 100);
    EXPECT_LE(y(), 900);
    for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1]);
    EXPECT_EQ(speeds.back(), 0);
    EXPECT_EQ(scroll->velocity(), (Vector2{}));
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStops) {
    Drag(Screen(0, 0), {0, 25}, 4, false);  // down: pulls the top past its edge
    float pulled = y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -75);  // resisted: less than the 75 pixels dragged
    EventSystem::Get().PointerUp(Screen(0, 100));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(y(), 0, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(Screen(0, 0), {7, 25}, 4);  // sideways too, but the list is vertical only
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    Drag(Screen(0, 0), {0, -300}, 6);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(y(), 900, 1e-3f);  // the bottom edge stops it
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    std::vector<Vector2> changes;
    scroll->onValueChanged().AddListener([&](Vector2 v) { changes.push_back(v); });
    Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-6f);  // showing the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 900, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(y(), 675, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    Frame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
    // Content smaller than the view never scrolls.
    content->SetSizeDelta({0, 100});
    content->SetAnchoredPosition({});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);  // nothing hidden
    Drag(Screen(0, 0), {0, -40}, 3);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ADisabledScrollViewTakesNoDrag) {
    scroll->SetEnabled(false);
    Drag(Screen(0, 0), {0, -20}, 5);
    EXPECT_EQ(y(), 0);
}
