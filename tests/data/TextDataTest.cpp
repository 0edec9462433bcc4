/*
 * Checks how texts get from a language file to the caller: which language is chosen, how the file
 * is parsed, and what a lookup or a placeholder fill returns. Each test writes its own small files
 * into a temporary resource folder before the first use of TextData, which loads its table then.
 * Later loads are forced by SetLang or by Forget followed by a new GetIns. Bad content must end in
 * missing texts and a log line, not in a failure.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/files/AcountData.h"
#include "data/texts/TextData.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class TextDataTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        std::filesystem::create_directories(m_dir + "/res/language");
        TextData::SetResourceFolder(m_dir + "/res");
    }
    void TearDown() override {
        // The folder is static state, so it must not keep pointing into this test's directory.
        TextData::SetResourceFolder("builtin");
        DataFixture::TearDown();
    }
    void Language(const std::string& name, const std::string& content) {
        std::ofstream(m_dir + "/res/language/" + name) << content;
    }
};

// The file and the device language have to be set before the first GetIns, which makes the choice.
// The choice is also saved, so the account file holds tw afterwards.
TEST_F(TextDataTest, TheDeviceLanguagePicksTheFileWhenNothingIsStored) {
    Language("tw", R"([[1, "繁體"]])");
    engine::Platform::SetLanguage(engine::SystemLanguage::ChineseTraditional);
    EXPECT_EQ(TextData::GetIns().GetText(1), "繁體");
    EXPECT_EQ(TextData::GetIns().CurrentLang(), LangText::tw);
    rec::AcountData saved;
    ASSERT_TRUE(saved.ParseFromString(ReadBytes("/AcountData")));
    EXPECT_EQ(saved.currectlang(), rec::AcountData::tw);
}

TEST_F(TextDataTest, AStoredChoiceWinsOverTheDevice) {
    Language("cn", R"([[1, "简体"]])");
    AcountData::GetIns().SetLang(LangText::cn);
    // Set to a language other than the stored one, so that the result shows which of the two wins.
    engine::Platform::SetLanguage(engine::SystemLanguage::English);
    EXPECT_EQ(TextData::GetIns().GetText(1), "简体");
}

TEST_F(TextDataTest, TextsAreDecodedAsJsonAndPlaceholdersStayLiteral) {
    Language("en", R"([[1, "two\nlines"], [2, "a\ttab"], [3, "say \"hi\" \\ back"],
                      [4, "Clear %a for %s gold %d%n"], [5, "first"], [5, "second"], [6, 12]])");
    engine::LogCapture log;
    TextData& t = TextData::GetIns();
    EXPECT_EQ(t.GetText(1), "two\nlines");
    EXPECT_EQ(t.GetText(2), "a\ttab");
    EXPECT_EQ(t.GetText(3), "say \"hi\" \\ back");
    EXPECT_EQ(t.GetText(4), "Clear %a for %s gold %d%n");
    // ID 5 appears twice: the first text is kept and the second is only logged.
    EXPECT_EQ(t.GetText(5), "first");
    EXPECT_TRUE(log.Contains("text error rename string id! 5"));
    // A number in the text position is accepted and turned into its digits.
    EXPECT_EQ(t.GetText(6), "12");

    // One pass: a value that holds a placeholder is not filled again.
    EXPECT_EQ(TextData::Fill(t.GetText(4), {{"%a", "chapter %s"}, {"%s", "30"}}), "Clear chapter %s for 30 gold %d%n");
    // One entry fills every occurrence of its placeholder, while ones not listed, such as %d
    // above, stay as they are.
    EXPECT_EQ(TextData::Fill("%s%s", {{"%s", "x"}}), "xx");
}

TEST_F(TextDataTest, AnUnknownIdGivesTheEmptyTextAndALogLine) {
    Language("en", R"([[1, "one"]])");
    engine::LogCapture log;
    EXPECT_EQ(TextData::GetIns().GetText(424242), "");
    EXPECT_TRUE(log.Contains("error text id:424242"));
}

// A file that is broken as a whole gives no texts at all, even if its first pair was readable. In
// a valid array only the bad entries are dropped.
TEST_F(TextDataTest, AFileThatIsNoArrayOfPairsLeavesNoTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"an object", R"({"1": "one"})"},
        {"broken", R"([[1, "one"], [2, )"},
        {"not UTF-8", "[[1, \"\xff\xfe\"]]"},
    };
    for (auto [what, content] : cases) {
        SCOPED_TRACE(what);
        // Drops the loaded table, so that the next GetIns reads the file written for this case.
        TextData::Forget();
        Language("en", content);
        engine::LogCapture log;
        EXPECT_EQ(TextData::GetIns().Count(), 0u);
        EXPECT_TRUE(log.Contains("is not a JSON array"));
    }
    TextData::Forget();
    Language("en", R"([[1, "one"], "stray", [2], ["3", "x"], [4, "four"]])");
    engine::LogCapture log;
    // IDs 1 and 4 remain. The bare string, the entry without a text and the one whose id is a
    // string are the three rejected; "3" is not converted to a number.
    EXPECT_EQ(TextData::GetIns().Count(), 2u);
    EXPECT_TRUE(log.Contains("3 entries are no [id, text] pair"));
}

TEST_F(TextDataTest, AMissingFileLeavesTheTableEmpty) {
    engine::LogCapture log;
    // No file was written for any language, so this load finds nothing and must leave an empty
    // table.
    TextData::GetIns().SetLang(LangText::cn);
    EXPECT_EQ(TextData::GetIns().Count(), 0u);
    EXPECT_TRUE(log.Contains("no text file"));
}

// SetLang loads the table anew on each pass, so one instance goes through all three languages.
TEST_F(TextDataTest, TheShippedLanguagesLoadFromTheBuiltInFolder) {
    TextData::SetResourceFolder(GAME_BUILTIN_DIR);
    engine::LogCapture log;
    for (LangText lang : {LangText::en, LangText::cn, LangText::tw}) {
        TextData::GetIns().SetLang(lang);
        EXPECT_GT(TextData::GetIns().Count(), 100u);
        EXPECT_FALSE(TextData::GetIns().GetText(10031).empty());
    }
    // An empty log means that no shipped file has repeated ids or malformed entries, since both
    // would have left a line.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game::test
