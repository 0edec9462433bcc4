/*
 * Checks the icon table in the content folder and the pictures UIIcons makes from it. Each test
 * starts with that table loaded; some then compare names with the game's records or look at single
 * pixels, while others load broken tables or turn pictures off. UIIcons and UIResources keep state
 * shared by the whole process, so the fixture resets both after each test. Pictures are judged by
 * the colours found in them, not against stored images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/ui/UIResources.h"
#include "ui/framework/UIIcons.h"

namespace game::test {
namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "content";

class UIIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what earlier code in the same process may have left, so that each test sees only
        // the table loaded next.
        UIIcons::Reset();
        ASSERT_TRUE(UIIcons::LoadTable(ReadFile(kContent / "res/ui/icons.json"), "icons.json"));
    }
    void TearDown() override {
        UIIcons::Reset();
        // Tests here call Install and SetPicturesShown, which act on UIResources and would
        // otherwise reach into later tests.
        engine::UIResources::Reset();
    }
};

// Whether the picture holds a pixel near colour c (the glyph was drawn in it).
bool HasColour(const engine::Image& img, engine::Color c) {
    // Four bytes make a pixel, and the i + 3 bound keeps an incomplete last one from being read.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        // Table colours run from 0 to 1 and pixels from 0 to 255. A wanted 0.5 becomes 127.5, so
        // bytes 116 to 139 pass.
        auto near = [](uint8_t v, float want) { return std::abs(static_cast<float>(v) - want * 255) < 12; };
        // The alpha test leaves out pixels that are largely see-through, such as faint glyph
        // edges.
        if (img.rgba[i + 3] > 200 && near(img.rgba[i], c.r) && near(img.rgba[i + 1], c.g) && near(img.rgba[i + 2], c.b))
            return true;
    }
    return false;
}

// How many different colours the middle of the picture shows: a blank tile shows one.
size_t MiddleColours(const engine::Image& img) {
    std::set<uint32_t> seen;
    // Covers the middle half in each direction, which keeps a border at the edge out of the count.
    // For a side of 64 that is rows and columns 16 to 47.
    for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
        for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
            const uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
            // Alpha is left out, so pixels that differ only in transparency count as one colour.
            seen.insert(static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    return seen.size();
}

TEST_F(UIIconsTest, EveryIconAndPictureNameInTheShippedRecordsHasAMapping) {
    // Picture fields of the records; a frame name also stands for its quality frames (name + 1..6).
    const std::regex field(R"((iconName|iconRes|energyskillicon|icon|boardName|taskIcon|diIconName):\s*"([^"]+)\")");
    std::set<std::string> missing;
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txtpb") continue;
        const std::string text = ReadFile(entry.path());
        // The iterator points into text, which therefore has to stay alive and unchanged through
        // the loop. Group 1 is the field's name and group 2 the picture's.
        for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it) {
            const std::string name = (*it)[2];
            std::vector<std::string> names{name};
            // A board name stands for seven pictures: "frame" would need frame itself and frame1
            // to frame6.
            if ((*it)[1] == "boardName")
                for (int q = 1; q <= 6; ++q) names.push_back(name + std::to_string(q));
            for (const std::string& n : names) {
                ++seen;
                // The set keeps a name used many times in one file down to one failure line.
                if (!UIIcons::Find(n)) missing.insert(n + " (" + entry.path().filename().string() + ")");
            }
        }
    }
    // Without this, a pattern or folder that yields no names would let the test pass with nothing
    // checked.
    EXPECT_GT(seen, 50) << "the field pattern no longer matches the records";
    for (const std::string& m : missing) ADD_FAILURE() << "no icon for " << m;
}

TEST_F(UIIconsTest, EveryGlyphIsDrawnInItsColourOverATile) {
    for (const std::string& name : UIIcons::Names()) {
        SCOPED_TRACE(name);
        const UIIcons::Entry entry = *UIIcons::Find(name);
        auto img = UIIcons::Picture(name);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, UIIcons::kSide);
        EXPECT_FALSE(engine::UIResources::IsPlaceholder(img));
        // A zero glyph means the entry has none. Finding the entry's colour among the pixels shows
        // that something was really drawn, which the picture's size alone would not.
        if (entry.glyph) EXPECT_TRUE(HasColour(*img, entry.color)) << "the font lacks glyph " << std::hex << static_cast<uint32_t>(entry.glyph);
        if (!entry.text.empty()) EXPECT_TRUE(HasColour(*img, entry.color)) << "the font lacks the letters of " << entry.text;
    }
}

TEST_F(UIIconsTest, ARunThatShowsNoPicturesGetsClearPicturesOfTheSameSize) {
    engine::UIResources::SetPicturesShown(false);
    for (const auto& picture : {UIIcons::Picture("buff1"), UIIcons::GlyphPicture("buff1"), UIIcons::Picture("no_such_icon")}) {
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, UIIcons::kSide);
        EXPECT_EQ(picture->height, UIIcons::kSide);
        EXPECT_EQ(picture->rgba.size(), static_cast<size_t>(UIIcons::kSide * UIIcons::kSide * 4));
        EXPECT_FALSE(engine::UIResources::IsPlaceholder(picture));
        // A single colour in the middle means that no tile pattern, glyph or letters were drawn
        // there.
        EXPECT_EQ(MiddleColours(*picture), 1u) << picture->name << " was painted";
    }
    // A run that shows them paints them.
    UIIcons::Reset();
    // Loaded again after the Reset, so buff1 is made afresh and not taken from the clear picture
    // asked for above.
    ASSERT_TRUE(UIIcons::LoadTable(ReadFile(kContent / "res/ui/icons.json"), "icons.json"));
    engine::UIResources::SetPicturesShown(true);
    EXPECT_TRUE(HasColour(*UIIcons::Picture("buff1"), UIIcons::Find("buff1")->color));
}

TEST_F(UIIconsTest, AnUnmappedNameLogsOnceAndShowsItsNameOnATile) {
    engine::LogCapture log;
    auto img = UIIcons::Picture("no_such_icon");
    // Asked for a second time only to show that the log line is not repeated.
    UIIcons::Picture("no_such_icon");
    ASSERT_TRUE(img);
    EXPECT_EQ(log.Count("no_such_icon"), 1);
    // Letters with smoothed edges bring in several shades, while a blank tile would show one
    // colour.
    EXPECT_GT(MiddleColours(*img), 4u) << "the stand-in carries its name";
}

TEST_F(UIIconsTest, BadTablesAndRowsAreRefusedWithALogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(UIIcons::LoadTable("not json", "broken.json"));
    EXPECT_TRUE(log.Contains("broken.json"));
    // SetUp had loaded the shipped table, so a table that cannot be parsed must leave no names,
    // not the earlier ones.
    EXPECT_TRUE(UIIcons::Names().empty());

    // One bad row does not refuse the table. Of the six rows, four are skipped with a log line
    // each: a colour that is no hex value, a glyph that is no hex number, a row that is no object
    // and a text that is no string.
    EXPECT_TRUE(UIIcons::LoadTable(R"({"icons": {"good": {"color": "#102030", "glyph": "f0e7"},
        "badcolour": {"color": "red"}, "badglyph": {"color": "#ffffff", "glyph": "zz"}, "row": 3,
        "word": {"color": "#ffffff", "text": "Go"}, "badtext": {"color": "#ffffff", "text": 3}}})",
                                   "rows.json"));
    EXPECT_EQ(UIIcons::Names(), (std::vector<std::string>{"good", "word"}));
    EXPECT_EQ(log.Count("skipped"), 4);
    EXPECT_EQ(UIIcons::Find("word")->text, "Go");
    // The glyph is written as hex digits in a string and must come out as that code point.
    EXPECT_EQ(static_cast<uint32_t>(UIIcons::Find("good")->glyph), 0xf0e7u);
}

TEST_F(UIIconsTest, InstalledSpritesNeverFallBackToTheCheckeredPlaceholder) {
    // After this call UIResources::Sprite gets its pictures from UIIcons, so both ways of asking
    // must agree on buff0.
    UIIcons::Install();
    EXPECT_EQ(engine::UIResources::Sprite("buff0"), UIIcons::Picture("buff0"));
    EXPECT_FALSE(engine::UIResources::IsPlaceholder(engine::UIResources::Sprite("missing.png")));
}

}  // namespace
}  // namespace game::test
