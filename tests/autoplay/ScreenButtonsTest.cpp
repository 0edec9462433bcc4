/*
 * Lays named buttons out on a canvas, asks ScreenButtons to press one from a list of names, and
 * checks both the index returned and the pointer events sent. The events go to a sink that the
 * fixture installs, so a press can be read back as a list instead of acting on a real window. Each
 * case empties that list first, then compares the tap's place with the button's centre on screen.
 */
#include "autoplay/ScreenButtons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIImage.h"
#include "engine/window/PointerInput.h"
#include "tests/engine/ui/UITestFixture.h"

namespace game {
namespace {

using engine::Vector2;

// Names long enough to share the last of the lengths' bits, differing only at their end.
const std::string kLong = std::string(70, 'x') + "button";
const std::string kLongOther = std::string(70, 'x') + "buttom";

class ScreenButtonsTest : public engine::uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        // The sink holds this fixture's pointer, so TearDown has to take it out again before the
        // fixture goes; otherwise a later event would write into a dead object.
        engine::PointerInput::SetSink([this](const engine::PointerEvent& e) { m_sent.push_back(e); });
        engine::Canvas& canvas = MakeCanvas();
        engine::Transform& root = canvas.transform();
        Button("ok", root, {-200, 400});
        Button("closebtn", root, {0, 400});
        Button(kLong, root, {200, 400});
        Button("exitbtn", root, {-200, 0}).gameObject().SetActive(false);
        Button("label", root, {0, 0}).SetRaycastTarget(false);
        // A button under a panel drawn over it: a tap at its centre would reach the panel.
        Button("covered", root, {200, 0});
        // Made after the button so that it is drawn on top; at 120 by 120 around the same centre
        // it hides the whole 100 by 60 button.
        Add<engine::UIImage>(MakeRect("panel", root, {120, 120}, {200, 0}));
    }
    void TearDown() override {
        engine::PointerInput::SetSink(nullptr);
        UITest::TearDown();
    }

    static engine::UIImage& Button(const std::string& name, engine::Transform& parent, Vector2 at) {
        return Add<engine::UIImage>(MakeRect(name, parent, {100, 60}, at));
    }

    std::vector<engine::PointerEvent> m_sent;
};

TEST_F(ScreenButtonsTest, TapsTheFirstNameThatShowsAndThatATapWouldReach) {
    struct Case {
        const char* what;
        std::vector<std::string_view> names;
        // An index into names, not into the buttons on the canvas: for nothere, closebtn, ok it is
        // 1, because nothing is called nothere.
        std::optional<size_t> pressed;
        Vector2 at;  // on the canvas, where the tap lands
    };
    const Case cases[] = {
        {"the first that shows, in the order asked", {"nothere", "closebtn", "ok"}, 1, {0, 400}},
        {"a name of the same length as one shown is not that one", {"closebtx", "ok"}, 1, {-200, 400}},
        {"a long name by its whole name", {kLongOther, kLong}, 1, {200, 400}},
        {"nothing hidden, drawn without taking touches, or under something else",
         {"exitbtn", "label", "covered"}, std::nullopt, {}},
        {"nothing when no name is asked", {}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_sent.clear();
        EXPECT_EQ(ScreenButtons::ClickFirst(c.names), c.pressed);
        if (!c.pressed) {
            EXPECT_TRUE(m_sent.empty());
            continue;
        }
        // One press is a Down and an Up at the same point; ASSERT stops here if either is missing,
        // before the elements are read.
        ASSERT_EQ(m_sent.size(), 2u);
        EXPECT_EQ(m_sent[0].kind, engine::PointerEvent::Down);
        EXPECT_EQ(m_sent[1].kind, engine::PointerEvent::Up);
        for (const engine::PointerEvent& e : m_sent) EXPECT_EQ(e.position, Screen(c.at.x, c.at.y));
        // Asked one by one, the same button is found at the same place.
        EXPECT_EQ(ScreenButtons::FindTarget(std::string(c.names[*c.pressed])), Screen(c.at.x, c.at.y));
    }
}

}  // namespace
}  // namespace game
