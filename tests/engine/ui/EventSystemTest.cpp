/*
 * Drives the event system with made-up pointer presses, moves and releases, and checks which
 * objects react and in what order. A test builds overlapping elements, sends pointer events at
 * points measured from the screen centre, and the listeners and recorder components append
 * "name.event" strings to one shared log. Comparing the whole log catches missing, extra and
 * reordered events alike. The log outlives a single test, so it is emptied in SetUp and again
 * wherever one test runs several scenarios.
 */
#include <string>
#include <vector>

#include "UITestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::uitest;

namespace {
std::vector<std::string> g_log;

// Logs the press and click events it hears.
struct PressRecorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { g_log.push_back(gameObject().name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(gameObject().name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { g_log.push_back(gameObject().name() + ".click"); }
};

// Logs the drag events it hears.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Holds only the latest drag step; earlier ones are overwritten.
    Vector2 lastDelta;
    void OnBeginDrag(PointerEventData&) override { g_log.push_back(gameObject().name() + ".begin"); }
    void OnDrag(PointerEventData& e) override {
        lastDelta = e.delta;
        g_log.push_back(gameObject().name() + ".drag");
    }
    void OnEndDrag(PointerEventData&) override { g_log.push_back(gameObject().name() + ".end"); }
};

class EventSystemTest : public UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        // The log is a global, so entries of an earlier test would otherwise show up in this one.
        g_log.clear();
    }

    // The image gives the pointer something to hit, and the button handles what hits it. The
    // listener captures the name by value because it runs long after this call has returned.
    static Button& MakeButton(const std::string& name, Transform& parent, Vector2 size, Vector2 pos = {}) {
        RectTransform& rt = MakeRect(name, parent, size, pos);
        Add<UIImage>(rt);
        Button& b = Add<Button>(rt);
        b.onClick().AddListener([name] { g_log.push_back(name + ".onClick"); });
        return b;
    }
};
}  // namespace

TEST_F(EventSystemTest, ClicksGoThroughCanvasGroupsThatDoNotBlockRaycasts) {
    struct Case {
        bool blocks, interactable;
        Vector2 point;
        std::vector<std::string> log;
    };
    // The point (80, 0) is inside the panel (100 to each side) and the back button (150), but
    // outside the front button (50). It therefore tests the panel's own image, while (0, 0) tests
    // the front button.
    const Case cases[] = {
        {true, true, {0, 0}, {"front.onClick"}},
        {true, false, {0, 0}, {}},                 // the front button takes the touch but does nothing
        {false, true, {0, 0}, {"back.onClick"}},   // the whole group lets it through
        {true, true, {80, 0}, {}},                 // the group's panel image absorbs it
        {false, false, {80, 0}, {"back.onClick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "blocks " << c.blocks << " interactable " << c.interactable << " x " << c.point.x);
        ResetAll();
        // SetUp ran once for the whole test, so each case has to empty the log itself.
        g_log.clear();
        Canvas& canvas = MakeCanvas();
        MakeButton("back", canvas.transform(), {300, 300});
        RectTransform& panel = MakeRect("panel", canvas.transform(), {200, 200});
        Add<UIImage>(panel);
        CanvasGroup& group = Add<CanvasGroup>(panel);
        group.SetBlocksRaycasts(c.blocks);
        group.SetInteractable(c.interactable);
        MakeButton("front", panel.transform(), {100, 100});
        Click(Screen(c.point.x, c.point.y));
        EXPECT_EQ(g_log, c.log);
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("button", canvas.transform(), {200, 200});
    // An icon on the button has no handler: its touches go to the button.
    Add<UIImage>(MakeRect("icon", button.transform(), {50, 50}, {-50, 0}));
    // A badge with its own handler keeps them.
    RectTransform& badge = MakeRect("badge", button.transform(), {50, 50}, {50, 0});
    Add<UIImage>(badge);
    PressRecorder& rec = Add<PressRecorder>(badge);
    // A cover that is not a raycast target hides nothing.
    Add<UIImage>(MakeRect("cover", canvas.transform(), {400, 400})).SetRaycastTarget(false);

    // The first click lands on the icon, which spans x from -75 to -25, and the second on the
    // badge, from 25 to 75. Neither meets the bare button, so its click can only come from
    // bubbling.
    Click(Screen(-50, 0));
    Click(Screen(50, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.onClick", "badge.down", "badge.up", "badge.click"}));
    // A disabled handler takes nothing; the event bubbles past it.
    g_log.clear();
    // Only the recorder is switched off. The badge's image is still hit, and the search for a
    // handler continues from there to the button.
    rec.SetEnabled(false);
    Click(Screen(50, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"button.onClick"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressAway) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect("list", canvas.transform(), {300, 300});
    Add<UIImage>(list);
    // The drag handler sits on the parent of the pressed cell, so one gesture has two receivers:
    // the cell for the press and the list for the drag.
    DragRecorder& drag = Add<DragRecorder>(list);
    RectTransform& cell = MakeRect("cell", list.transform(), {100, 100});
    Add<UIImage>(cell);
    Add<PressRecorder>(cell);
    EventSystem& es = EventSystem::Get();
    // The moves below depend on this value: 6 pixels must stay under it and 30 must pass it.
    ASSERT_EQ(es.dragThreshold(), 10);

    // A small wobble is still a click.
    es.PointerDown(Screen(0, 0));
    es.PointerMove(Screen(6, 0));
    es.PointerUp(Screen(6, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"cell.down", "cell.up", "cell.click"}));

    // A real drag: the cell hears its release when the drag begins and gets no click.
    g_log.clear();
    es.PointerDown(Screen(0, 0));
    es.PointerMove(Screen(0, 30));
    es.PointerMove(Screen(0, 45));
    es.PointerUp(Screen(0, 45));
    // The first move past the threshold does three things in order: begins the drag, releases the
    // cell, and sends the first drag. The final release then ends the drag without a second
    // "cell.up".
    EXPECT_EQ(g_log, (std::vector<std::string>{"cell.down", "list.begin", "cell.up", "list.drag", "list.drag", "list.end"}));
    // The last move goes from 30 to 45 above the centre, which is 15 pixels towards the top of the
    // screen. It is the step since the previous move, not the 45 since the press.
    EXPECT_EQ(drag.lastDelta, (Vector2{0, -15}));  // screen pixels, y down
}

TEST_F(EventSystemTest, HigherSortingOrderIsHitFirst) {
    Canvas& top = MakeCanvas("top", 5);
    Canvas& below = MakeCanvas("below", 0);
    MakeButton("a", top.transform(), {100, 100});
    MakeButton("b", below.transform(), {100, 100});
    Click(Screen(0, 0));
    // Moves the first canvas from 5 to -1, below the other one at 0, so the same click must now
    // reach "b". The new order has to take effect without rebuilding the scene.
    top.SetSortingOrder(-1);
    Click(Screen(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.onClick", "b.onClick"}));
    auto hits = EventSystem::Get().RaycastAll(Screen(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].sortingOrder, 0);
    EXPECT_EQ(hits[1].sortingOrder, -1);
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI(Screen(0, 0)));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(Screen(200, 0)));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectBeforeTheReleaseIsSafe) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("button", canvas.transform(), {100, 100});
    // Placed first among its siblings, so it lies beneath the other button and is uncovered once
    // that one is gone.
    MakeButton("under", canvas.transform(), {100, 100}).transform().SetAsFirstSibling();
    EventSystem::Get().PointerDown(Screen(0, 0));
    Destroy(&button.gameObject());
    // Runs a frame between press and release so that the pressed object is really gone by then,
    // not just marked for destruction.
    Frame();  // freed
    EventSystem::Get().PointerUp(Screen(0, 0));
    // The release lands on "under", which never got the press, so it must not count as a click
    // there. The full click that follows shows that no stale press is left behind.
    EXPECT_TRUE(g_log.empty());
    Click(Screen(0, 0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"under.onClick"}));
}

TEST_F(EventSystemTest, PointersAreTrackedApart) {
    Canvas& canvas = MakeCanvas();
    MakeButton("left", canvas.transform(), {100, 100}, {-100, 0});
    MakeButton("right", canvas.transform(), {100, 100}, {100, 0});
    EventSystem& es = EventSystem::Get();
    es.PointerDown(Screen(-100, 0), 1);
    es.PointerDown(Screen(100, 0), 2);
    // Released while pointer 1 is still down: it clicks "right" without disturbing the press held
    // on "left".
    es.PointerUp(Screen(100, 0), 2);
    es.PointerUp(Screen(100, 0), 1);  // pointer 1 released away from its button
    // After its failed click, the same pointer id must work again from a new press.
    es.PointerDown(Screen(-100, 0), 1);
    es.PointerUp(Screen(-100, 0), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"right.onClick", "left.onClick"}));
}

TEST_F(EventSystemTest, ALayoutPassPlacesWithoutListingAndAHitTestListsAgain) {
    Canvas& canvas = MakeCanvas();
    RectTransform& a = MakeRect("a", canvas.transform(), {100, 100}, {-100, 0});
    Add<UIImage>(a);
    Add<UIImage>(MakeRect("b", canvas.transform(), {100, 100}, {100, 0}));
    std::vector<RaycastResult> hits;
    UISystem::Get().Raycast(Screen(-100, 0), hits);
    EXPECT_EQ(UISystem::Get().graphicCount(), 2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &a.gameObject());
    // Drops the list of graphics that the raycast had built, hence the count of 0. A hit test must
    // not rely on that list after a layout pass.
    UISystem::Get().Layout();
    EXPECT_EQ(UISystem::Get().graphicCount(), 0);
    a.SetAnchoredPosition({100, 200});  // moved after the pass: the next hit test sees it there
    // Reuses the vector that still holds the first hit. A size of 1 afterwards shows that Raycast
    // replaces its content instead of adding to it. "b" only reaches y = 50, so the hit can only
    // be "a" at its new place.
    UISystem::Get().Raycast(Screen(100, 200), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &a.gameObject());
}
