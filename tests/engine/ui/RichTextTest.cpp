/*
 * Checks the parser that turns tagged text into runs of text and style, comparing its whole output
 * with tables of expected runs. One table holds text whose tags pair up or that merely contains
 * angle brackets; the other holds text with a faulty tag, where all styling must be given up. Both
 * tests also ask IsWellFormed, so its verdict and the parse have to agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {
const RichText::Style kBase{Color{1, 1, 1, 1}, 14, false};

// The defaults repeat kBase's size and weight, so an expected run names only what its tags change.
RichText::Style With(Color c, int size = 14, bool bold = false) { return {c, size, bold}; }
}  // namespace

TEST(RichTextTest, TagsSplitTextIntoStyledRuns) {
    struct Case {
        std::string text;
        std::vector<RichText::Run> runs;
    };
    const Color red{1, 0, 0, 1};
    // Hex 80 is 128, so the last pair of an eight-digit colour gives alpha 128/255.
    const Color halfGreen{0, 1, 0, 128.0f / 255};
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"a<color=#ff0000>b</color>c", {{"a", kBase}, {"b", With(red)}, {"c", kBase}}},
        {"<color=#00FF0080>x</color>", {{"x", With(halfGreen)}}},
        {"<size=20>big</size> small", {{"big", With(kBase.color, 20)}, {" small", kBase}}},
        {"<b>bold</b>", {{"bold", With(kBase.color, 14, true)}}},
        {"<b><color=#ff0000>x</color>y</b>", {{"x", With(red, 14, true)}, {"y", With(kBase.color, 14, true)}}},
        {"<color=\"#ff0000\">q</color>", {{"q", With(red)}}},
        // Adjacent runs of one style merge; an empty tag pair leaves nothing.
        {"a<b></b>b", {{"ab", kBase}}},
        // Things that are not our tags are text.
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<i>x</i>", {{"<i>x</i>", kBase}}},
        {"1 <2", {{"1 <2", kBase}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(RichText::IsWellFormed(c.text));
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
    }
}

TEST(RichTextTest, TagsThatDoNotPairUpLeaveTheTextPlain) {
    const char* cases[] = {
        "<b>never closed",
        "closed</b> never opened",
        "<b><size=30>crossed</b></size>",
        "<color=red>named colours are not read</color>",
        "<color=#12345>five digits</color>",
        "<size=abc>x</size>",
        "<size=0>x</size>",
        "<color=#ff0000>a</color></color>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RichText::IsWellFormed(text));
        std::vector<RichText::Run> runs = RichText::Parse(text, kBase);
        // One bad tag spoils the whole string: the last case has a valid red pair before the stray
        // closing tag, yet no red run may come out.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, text);  // tags and all
        EXPECT_EQ(runs[0].style, kBase);
    }
}
