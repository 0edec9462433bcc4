// The shipped item table, game-mode table and language files, read from their sources.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <google/protobuf/text_format.h>
#include <nlohmann/json.hpp>

#include "GameModeConfig.pb.h"
#include "ItemDataConfig.pb.h"

namespace game {
namespace {

// Reads from the source tree, not from a built package. A file that cannot be opened yields an
// empty string, so the caller's checks have to notice it.
std::string Slurp(const std::string& rel) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/" + rel, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <class T>
T Parse(const std::string& rel) {
    T msg;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(Slurp(rel), &msg)) << rel;
    return msg;
}

// Expects an array of [id, "text"] pairs. Parsing runs with exceptions off, so malformed JSON
// gives a discarded value that fails the array check instead of throwing.
std::set<int> TextIds(const std::string& lang) {
    nlohmann::json doc = nlohmann::json::parse(Slurp("builtin/language/" + lang), nullptr, false);
    EXPECT_TRUE(doc.is_array()) << lang;
    std::set<int> ids;
    for (const auto& pair : doc) {
        EXPECT_TRUE(pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_string());
        EXPECT_TRUE(ids.insert(pair[0].get<int>()).second) << lang << " repeats " << pair[0];
    }
    return ids;
}

TEST(ContentTest, TheItemTableHoldsWhatTheGameNamesByIdAndIsConsistent) {
    auto table = Parse<rec::ItemDataConfig>("_config/ItemConfig.bytes.ItemDataConfig.txtpb");
    std::set<int> ids;
    std::set<int> equipTypes;
    int heroes = 0;
    for (const auto& e : table.itemdatas()) {
        EXPECT_EQ(e.key(), e.value().id());
        EXPECT_TRUE(ids.insert(e.key()).second) << e.key();
        EXPECT_NE(e.value().kind_case(), rec::ItemData::KIND_NOT_SET) << e.key();
        if (e.value().has_actordata()) {
            // The counter moves on with each hero met, so the indexes must run 0, 1, 2 in table
            // order whatever other items stand between them.
            EXPECT_EQ(e.value().actordata().index(), heroes++) << "hero index is its position";
        }
        if (e.value().has_equipdata()) equipTypes.insert(e.value().itemtype());
    }
    for (int id : {10034, 20035, 180067, 180069, 150075, 130005, 130029, 130030}) EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_GE(heroes, 2);
    EXPECT_EQ(equipTypes, (std::set<int>{4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(table.equipplusmaxlevels_size(), 6);
    // Six kinds of equipment with one row for each level from 0 to the maximum; a maximum of 10,
    // for example, would need 66 rows.
    EXPECT_EQ(table.equipdata_size(), 6 * (table.equipplusmaxlevels(5) + 1));
    // A second pass, because the item named as a cost may stand later in the table than the one
    // that names it.
    for (const auto& e : table.itemdatas())
        if (e.value().has_costitemdata()) {
            EXPECT_TRUE(ids.count(e.value().costitemdata().itemdataid())) << e.key();
        }
}

TEST(ContentTest, TheGameModeTableHasNormalAndHardChapters) {
    auto modes = Parse<rec::GameModeConfig>("_config/GameModeConfig.bytes.GameModeConfig.txtpb");
    // Stops here on any other number, since other code picks the modes by position, 0 for normal
    // and 1 for hard.
    ASSERT_EQ(modes.gamemodedatas_size(), 2);
    for (const auto& m : modes.gamemodedatas()) {
        EXPECT_GT(m.leveldatas_size(), 0);
        EXPECT_EQ(m.leveldatas_size(), m.scenedatas_size());
        EXPECT_GT(m.levelupexps_size(), 0);
    }
    EXPECT_FALSE(modes.tutorial().empty());
}

TEST(ContentTest, EveryLanguageHoldsTheSameTextsAndEveryItemText) {
    // English is the reference. The sets must be equal, so a text missing from another language
    // fails just as an extra one does, and checking the item texts against English alone then
    // covers all three languages.
    std::set<int> en = TextIds("en");
    EXPECT_EQ(TextIds("cn"), en);
    EXPECT_EQ(TextIds("tw"), en);
    auto table = Parse<rec::ItemDataConfig>("_config/ItemConfig.bytes.ItemDataConfig.txtpb");
    for (const auto& e : table.itemdatas())
        for (int id : {e.value().nameid(), e.value().desid(), e.value().resdesid()}) EXPECT_TRUE(en.count(id)) << id;
    for (int id : {10031, 10049, 12039, 17231, 17290, 16034}) EXPECT_TRUE(en.count(id)) << id;
}

}  // namespace
}  // namespace game
