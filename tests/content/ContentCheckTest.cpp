// Every name and id the shipped records refer to resolves in the built content; and the check
// itself names the record and field of each kind of broken reference, on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <iostream>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "tests/content/ContentCheck.h"
#include "tests/content/ContentIndex.h"

namespace game::test {
namespace {

namespace pb = google::protobuf;


// Looks the type up under the package rec and returns the serialised bytes of a record written in
// protobuf text format, the form in which the fixture puts records into its index. An unknown type
// fails the test and gives an empty string. A text that does not parse fails it too, but the bytes
// of whatever the message then holds are still returned.
std::string Encode(const std::string& type, const std::string& text) {
    const pb::Descriptor* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("rec." + type);
    EXPECT_NE(d, nullptr) << type;
    if (!d) return {};
    // GetPrototype hands out the factory's own default instance, which must not be changed or
    // freed; New makes a separate message that the caller owns, hence the unique_ptr.
    std::unique_ptr<pb::Message> m(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
    EXPECT_TRUE(pb::TextFormat::ParseFromString(text, m.get())) << type << ": " << text;
    return m->SerializeAsString();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "  " + l + "\n";
    return all;
}

// Loading problems and unresolved references share one list, so a bundle that does not open fails
// the test just as a broken name does.
TEST(ContentCheckTest, EveryReferenceOfTheShippedContentResolves) {
    std::vector<std::string> problems;
    ContentIndex index = ContentIndex::FromBuild(GAME_STREAMING_ASSETS, GAME_BUILTIN_DIR, problems);
    // The check keeps a reference to the index, not a copy, so the index has to outlive it.
    ContentCheck check(index);
    for (const std::string& p : check.Run()) problems.push_back(p);
    std::cout << "content check: " << check.Walked() << " records and templates, " << check.Checked() << " references\n";
    // The walk reaches past the tables: chapters, maps, monsters, skills and templates.
    EXPECT_GT(check.Walked(), 100u);
    // Without lower bounds a walk that stopped at the first table would find no problem and pass.
    EXPECT_GT(check.Checked(), 1000u);
    EXPECT_TRUE(problems.empty()) << problems.size() << " references do not resolve:\n" << Joined(problems);
}

// The names and text ids the code asks for by a literal, in every source folder of the game.
TEST(ContentCheckTest, EveryNameTheCodeAsksForResolves) {
    std::vector<std::string> problems;
    ContentIndex index = ContentIndex::FromBuild(GAME_STREAMING_ASSETS, GAME_BUILTIN_DIR, problems);
    ContentCheck check(index);
    const std::filesystem::path root(GAME_SOURCE_DIR);
    int files = 0;
    // The iterator is built without an error_code, so a folder that does not exist throws instead
    // of being skipped. A new source folder is scanned once its name is added here.
    for (const char* folder : {"app", "autoplay", "combat", "core", "data", "level", "ui"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++files;
            // The path relative to the source root becomes the front of each problem line, as in
            // "ui/Screen.cpp:3: ...".
            for (const std::string& p : check.CheckSource(std::filesystem::relative(entry.path(), root).string(), text.str()))
                problems.push_back(p);
        }
    EXPECT_GT(files, 100) << "the source folders moved";
    EXPECT_TRUE(problems.empty()) << problems.size() << " names the code asks for do not resolve:\n" << Joined(problems);
}

// A fixture of a few small tables that resolve; each case breaks one reference.
class ContentCheckFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Item 2 has the same lootName as item 1 and differs in ID and itemType, yet the world
        // drop case below expects it to have no loot model. So it is the type Wing, not a missing
        // name, that makes that case work.
        Config("ItemConfig", "ItemDataConfig",
               R"(itemDatas { key: 1 value { ID: 1 itemType: Gold iconName: "gold" lootName: "gold" nameId: 100 } }
                  itemDatas { key: 2 value { ID: 2 itemType: Wing iconName: "gold" lootName: "gold" nameId: 100 } })");
        // Loot tables are referred to by their index: table 0 holds item 1, table 1 holds items 1
        // and 2. The fixture's pool uses 0, so nothing without a loot model drops in the world.
        Config("LootDataConfig", "LootDataConfig", R"(levelLoots { itemid: [1] } levelLoots { itemid: [1, 2] })");
        Config("GameModeConfig", "GameModeConfig",
               R"(gameModeDatas { levelDatas: ["chapter"] sceneDatas: ["level1"]
                                  monsterLoots { key: 0 value { poorids: 0 } } })");
        Config("chapter", "GameLevelData", R"(levelNameID: 100 bgm: "music" levelMonsters { key: Monster1 value: "grunt" })");
        Res("grunt.bytes", "EntityData", R"(resName: "grunt")");
        Res("gold.prefab", "PrefabData", R"(root { name: "gold" })");
        Res("grunt.prefab", "PrefabData", R"(root { name: "grunt" })");
        index.res["music.wav"] = "clip";
        index.res["icons.json"] = R"({"icons": {"gold": {}}})";
        // The languages must agree on the placeholder as well as on the id, because the check
        // compares each text's placeholders with those of en.
        for (const std::string& lang : ContentIndex::kLanguages) index.texts[lang] = {{100, "Gold %s"}};
        // Filled by hand, since FromBuild, which takes the names out of icons.json, does not run
        // here.
        index.icons = {"gold"};
        index.scenes = {"level1"};
    }
    // Adds ".bytes" to the name itself, while Res takes the full asset name. Both replace an asset
    // that is already there, so a case can rewrite a whole table.
    void Config(const std::string& asset, const std::string& type, const std::string& text) {
        index.config[asset + ".bytes"] = Encode(type, text);
    }
    void Res(const std::string& asset, const std::string& type, const std::string& text) { index.res[asset] = Encode(type, text); }
    // The problems, without those of the tables the fixture leaves out.
    std::vector<std::string> Problems() {
        // A new ContentCheck for each call, because its problems and the set of walked assets stay
        // in the object.
        std::vector<std::string> all = ContentCheck(index).Run(), kept;
        // Searching backwards from position 0 can match only at the very start, so this drops the
        // lines that begin with "configuration: no " and keeps one that has those words further
        // on.
        for (const std::string& p : all)
            if (p.rfind("configuration: no ", 0) != 0) kept.push_back(p);
        return kept;
    }
    ContentIndex index;
};

// The baseline for the cases below: a problem already present here could not be put down to the
// reference a case breaks.
TEST_F(ContentCheckFixture, AFixtureThatResolvesHasNoProblem) { EXPECT_TRUE(Problems().empty()) << Joined(Problems()); }

TEST_F(ContentCheckFixture, EachBrokenReferenceIsNamedByRecordAndField) {
    struct Case {
        const char* what;
        // Takes the fixture by its base type, and a test body may not reach protected members
        // through such a reference. That is why the fixture's members are public.
        std::function<void(ContentCheckFixture&)> breakIt;
        const char* expected;
    };
    // A case rewrites one table, drops one asset or changes a text, and gives the exact line
    // expected. In the world drop case poorids goes from 0 to 1: table 1 exists, so the reference
    // resolves, but it can draw item 2, which has no loot model. With poorids 5 the table itself
    // is missing, as there are two.
    const std::vector<Case> cases = {
        {"an item's icon", [](auto& f) { f.Config("ItemConfig", "ItemDataConfig", R"(itemDatas { key: 1 value { ID: 1 itemType: Gold iconName: "nosuch" lootName: "gold" nameId: 100 } })"); },
         "ItemConfig.bytes: ItemData.iconName: no icon \"nosuch\""},
        {"a loot entry's item", [](auto& f) { f.Config("LootDataConfig", "LootDataConfig", R"(levelLoots { itemid: [1, 7] })"); },
         "LootDataConfig.bytes: LootData.itemid: no item 7 in ItemConfig"},
        {"a drop pool's loot table", [](auto& f) { f.Config("GameModeConfig", "GameModeConfig", R"(gameModeDatas { levelDatas: ["chapter"] sceneDatas: ["level1"] monsterLoots { key: 0 value { poorids: 5 } } })"); },
         "GameModeConfig.bytes: LootPoor.poorids: no loot table 5 in LootDataConfig"},
        {"a world drop without a loot model", [](auto& f) { f.Config("GameModeConfig", "GameModeConfig", R"(gameModeDatas { levelDatas: ["chapter"] sceneDatas: ["level1"] monsterLoots { key: 0 value { poorids: 1 } } })"); },
         "GameModeConfig.bytes: MonsterLootEntry.value: loot table 1 drops item 2 in the world, and it has no loot model"},
        {"a chapter's scene", [](auto& f) { f.Config("GameModeConfig", "GameModeConfig", R"(gameModeDatas { levelDatas: ["chapter"] sceneDatas: ["nowhere"] })"); },
         "GameModeConfig.bytes: GameModeData.sceneDatas: no registered scene \"nowhere\""},
        {"a chapter record", [](auto& f) { f.Config("GameModeConfig", "GameModeConfig", R"(gameModeDatas { levelDatas: ["lost"] sceneDatas: ["level1"] })"); },
         "GameModeConfig.bytes: GameModeData.levelDatas: no GameLevelData record \"lost.bytes\" in the bundle _config"},
        {"a chapter's music", [](auto& f) { f.index.res.erase("music.wav"); }, "chapter.bytes: GameLevelData.bgm: no sound clip \"music\""},
        {"a text in one language", [](auto& f) { f.index.texts["tw"].clear(); }, "chapter.bytes: GameLevelData.levelNameID: no text 100 in language tw"},
        {"a text's placeholder", [](auto& f) { f.index.texts["cn"][100] = "Gold"; }, "language cn: text 100 has placeholders none, language en has %s"},
        {"a monster's template", [](auto& f) { f.index.res.erase("grunt.bytes"); },
         "chapter.bytes: MonsterNamesEntry.value: no EntityData record \"grunt.bytes\" in the bundle res"},
        {"an entity's object template", [](auto& f) { f.index.res.erase("grunt.prefab"); }, "grunt.bytes: EntityData.resName: no object template \"grunt\""},
        {"a loot model", [](auto& f) { f.Config("ItemConfig", "ItemDataConfig", R"(itemDatas { key: 1 value { ID: 1 itemType: Gold iconName: "gold" lootName: "coin" nameId: 100 } })"); },
         "ItemConfig.bytes: ItemData.lootName: no object template \"coin\""},
        {"an equipment attribute's display", [](auto& f) { f.Config("ItemConfig", "ItemDataConfig", R"(itemDatas { key: 1 value { ID: 1 itemType: Head iconName: "gold" nameId: 100 equipData { baseAtt: 301 } } })"); },
         "ItemConfig.bytes: EquipData.baseAtt: attribute type 301 has no named display record in AttDataConfig"},
    };
    for (const Case& c : cases) {
        // Run again before each case to undo the last one. It restores just the entries it writes,
        // so a case that added an asset under a new name would leave it behind for those that
        // follow.
        SetUp();
        c.breakIt(*this);
        const std::vector<std::string> problems = Problems();
        // Looks for one line instead of comparing the whole list, because one break can cause
        // others: the icon case leaves item 1 alone in ItemConfig, so loot table 1 also loses its
        // item 2.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
            << c.what << ": expected \"" << c.expected << "\" among\n" << Joined(problems);
    }
}

TEST_F(ContentCheckFixture, CodeThatAsksForAMissingNameIsNamedByFileAndLine) {
    const std::string source = "// a screen\n"
                               "constexpr int kTitleText = 100;\n"
                               "constexpr int kQuestionText = 7;\n"
                               "auto tpl = ResLoader::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, \"nobar\");\n"
                               "auto ok = ResLoader::GetObject(ResLoader::EffectPack, ResLoader::TextGroup, \"gold\");\n"
                               "Button(t, \"b\", {}, {}, c, \"ui_nosuch\", caption);\n"
                               "GameSound::GetIns().PlaySound(\"click\");\n";
    // A missing text id gives one line for each language, in the order of kLanguages; the other
    // kinds give one line each.
    const std::vector<std::string> expected = {
        "ui/Screen.cpp:3: no text 7 in language en",
        "ui/Screen.cpp:3: no text 7 in language cn",
        "ui/Screen.cpp:3: no text 7 in language tw",
        "ui/Screen.cpp:4: no object template \"nobar\"",
        "ui/Screen.cpp:6: no icon \"ui_nosuch\"",
        "ui/Screen.cpp:7: no sound clip \"click\"",
    };
    // Comparing the full list also proves that the resolving lines report nothing. CheckSource is
    // called without Run before it.
    EXPECT_EQ(ContentCheck(index).CheckSource("ui/Screen.cpp", source), expected);
}

}  // namespace
}  // namespace game::test
