/*
 * Exercises a text label from its string to the picture it draws: measuring, wrapping, cutting to
 * the box, tag styles, font fallback and bad input. Tests build labels through one helper, then
 * read sizes, runs, the rendered image or the draw list straight after a change, with no layout
 * call in between. Pixel and height checks use loose bounds, since exact glyph shapes depend on
 * the font.
 */
#include <algorithm>

#include "UITestFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::uitest;

namespace {
class TextTest : public UITest {
public:
    // Makes another canvas on each call, so two labels in one test never share a parent.
    Text& Label(const std::string& text, Vector2 size = {400, 100}) {
        Canvas& canvas = MakeCanvas();
        Text& t = Add<Text>(MakeRect("label", canvas.transform(), size));
        t.SetText(text);
        return t;
    }

    // Counts pixels that are clearly drawn and whose colour matches.
    template <class F>
    static int CountPixels(const Image& image, F match) {
        int n = 0;
        // Pixels are four bytes in the order red, green, blue, alpha; the alpha limit leaves out
        // faint glyph edges.
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
            if (image.rgba[i + 3] > 128 && match(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2])) ++n;
        return n;
    }
};
}  // namespace

TEST_F(TextTest, RastersOnceUntilTheTextOrItsStyleChanges) {
    Text& t = Label("Hello");
    auto first = t.RenderedImage();
    ASSERT_TRUE(first);
    EXPECT_GT(first->width, 10);
    // Compares pointers: the same picture must come back, not an equal copy.
    EXPECT_EQ(t.RenderedImage(), first);
    // Alpha rides on the vertices: a fade reuses the picture.
    t.SetColor({1, 1, 1, 0.25f});
    EXPECT_EQ(t.RenderedImage(), first);
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].image, first);
    EXPECT_FLOAT_EQ(list.batches[0].triangles[0].color.a, 0.25f);

    // Alpha stays at 0.25, so only the change of colour can account for the new picture.
    t.SetColor({1, 0, 0, 0.25f});
    auto red = t.RenderedImage();
    EXPECT_NE(red, first);
    t.SetText("Hello!");
    EXPECT_NE(t.RenderedImage(), red);
    t.SetText("");
    EXPECT_EQ(t.RenderedImage(), nullptr);
}

TEST_F(TextTest, PreferredSizesFollowTextWrappingAndSizeTags) {
    Text& t = Label("one two three four five six", {80, 20});
    float oneLineWidth = t.preferredWidth();
    EXPECT_GT(oneLineWidth, 80);
    float wrappedHeight = t.preferredHeight();
    // Without wrapping the text is a single line, so the next height serves as the line height in
    // the bound below.
    t.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    float unwrappedHeight = t.preferredHeight();
    EXPECT_GE(wrappedHeight, 3 * unwrappedHeight - 1);  // several lines at 80 units
    EXPECT_FLOAT_EQ(t.preferredWidth(), oneLineWidth);

    t.SetText("A");
    float small = t.preferredHeight();
    t.SetText("<size=40>A</size>");
    EXPECT_GT(t.preferredHeight(), 2.5f * small);
    t.SetText("A\nB");
    EXPECT_NEAR(t.preferredHeight(), 2 * small, 2);
}

TEST_F(TextTest, TruncateKeepsOnlyTheLinesThatFit) {
    Text& t = Label("a\nb\nc\nd", {100, 40});
    float line = t.preferredHeight() / 4;
    t.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
    t.rectTransform().SetSizeDelta({100, line * 2.5f});
    auto image = t.RenderedImage();
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->height, 2 * line, 1.5f);
}

TEST_F(TextTest, ColourTagsAreBakedIntoThePicture) {
    Text& t = Label("<color=#ff0000>RED</color> white");
    auto image = t.RenderedImage();
    ASSERT_TRUE(image);
    // No pixel can meet both conditions, as green and blue must be low in one and high in the
    // other.
    EXPECT_GT(CountPixels(*image, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; }), 10);
    EXPECT_GT(CountPixels(*image, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 10);
}

TEST_F(TextTest, UnbalancedTagsShowTheirTextPlainly) {
    Text& balanced = Label("<b>x</b>");
    Text& broken = Label("<b>x");
    ASSERT_EQ(broken.Runs().size(), 1u);
    EXPECT_EQ(broken.Runs()[0].text, "<b>x");
    EXPECT_FALSE(broken.Runs()[0].style.bold);
    // The tag's characters are drawn, so the label is wider than the honoured one.
    EXPECT_GT(broken.preferredWidth(), 2 * balanced.preferredWidth());
}

TEST_F(TextTest, ChineseFallsBackToTheCjkFont) {
    Text& t = Label("中文标签");
    auto image = t.RenderedImage();
    ASSERT_TRUE(image);
    EXPECT_GT(t.preferredWidth(), 4 * 10);
    EXPECT_GT(CountPixels(*image, [](int, int, int) { return true; }), 40);
    // Breaks between ideographs when wrapping, with no spaces to break at.
    t.rectTransform().SetSizeDelta({t.preferredWidth() / 2 + 1, 20});
    // If the four ideographs measured 56 units, the box is now 29 wide: two of 14 fit and a third
    // does not, hence two lines.
    float oneLine = Label("中").preferredHeight();
    EXPECT_NEAR(t.preferredHeight(), 2 * oneLine, 2);
}

TEST_F(TextTest, MissingFontDrawsAPlaceholderAndLogsOncePerName) {
    LogCapture log;
    Text& a = Label("first");
    Text& b = Label("second");
    a.SetFont("NoSuchFont");
    b.SetFont("NoSuchFont");
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    UISystem::Get().BuildDrawList();
    // Two labels drawn in two builds give four chances to log, and the name may appear once.
    EXPECT_EQ(log.Count("NoSuchFont"), 1);
    EXPECT_TRUE(a.fontMissing());
    ASSERT_FALSE(list.batches.empty());
    EXPECT_EQ(list.batches[0].image, Image::Placeholder());
    EXPECT_EQ(a.preferredWidth(), 0);
    EXPECT_EQ(a.RenderedImage(), nullptr);
}

TEST_F(TextTest, OversizedLabelsAreCutToATexture) {
    LogCapture log;
    // On one line, 1500 letters pass 4096 pixels as soon as each is wider than about 2.7.
    Text& t = Label(std::string(1500, 'W'));
    t.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    auto image = t.RenderedImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4096);
    EXPECT_EQ(log.Count("cut to 4096"), 1);
}

TEST_F(TextTest, InvalidUtf8DrawsWithoutFailing) {
    // The bytes ff and fe never occur in UTF-8, and e4 b8 starts a three-byte character that the
    // string's end cuts short.
    Text& t = Label(std::string("ok\xff\xfe") + "\xe4\xb8");
    EXPECT_TRUE(t.RenderedImage());
    EXPECT_GT(t.preferredWidth(), 0);
}
