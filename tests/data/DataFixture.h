/*
 * Gives a test its own clean start: SetUp clears process-wide engine and data state, points
 * storage at a new temporary folder, then installs the tables, the report recorder and the clock,
 * and TearDown takes them out again. The data classes are singletons, so what a test leaves in
 * them would reach the next test in the same process. A test signs in with SignIn, edits the
 * record through Rec, and checks the recorded lines or the files under the folder. Time stands
 * still until SetNow or Advance is called. A derived fixture calls this SetUp first and installs
 * its own tables afterwards.
 */
#pragma once
// A fresh storage folder, a small item and game-mode table, a recording analytics reporter and a
// settable clock for every test of the player data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/text_format.h>

#include "core/GameMain.h"
#include "data/files/AcountData.h"
#include "data/record/DateTime.h"
#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/files/KeyStore.h"
#include "data/record/PrefileData.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/TaskDataConfig.h"
#include "data/texts/TextData.h"
#include "data/record/TrackingReports.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"
#include "tests/ParseText.h"

namespace game::test {

// Every report as one line "Operation|arg|arg".
class RecordingReports : public TrackingReports {
public:
    // Reports in call order. Enums are written as their integer value and an empty text leaves an
    // empty field, so FinishTask("", 5) becomes "FinishTask||5". Tests match these lines as text,
    // so a change of format breaks their expectations.
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    void GetCurrecy(ItemType t, const std::string& s, int v) override {
        Add("GetCurrecy|" + std::to_string(int(t)) + "|" + s + "|" + std::to_string(v));
    }
    void CostCurrecy(ItemType t, const std::string& s, int v) override {
        Add("CostCurrecy|" + std::to_string(int(t)) + "|" + s + "|" + std::to_string(v));
    }
    void CostGold(const std::string& s, int v) override { Add("CostGold|" + s + "|" + std::to_string(v)); }
    void FinishTutorial(const std::string& s) override { Add("FinishTutorial|" + s); }
    void ClickVidio(const std::string& s) override { Add("ClickVidio|" + s); }
    void PlayVedioStart(const std::string& s) override { Add("PlayVedioStart|" + s); }
    void PlayVedioEnd(const std::string& s, int st) override { Add("PlayVedioEnd|" + s + "|" + std::to_string(st)); }
    void LevelUp(int lv) override { Add("LevelUp|" + std::to_string(lv)); }
    void FinishTask(const std::string& s, int id) override { Add("FinishTask|" + s + "|" + std::to_string(id)); }
    void EquipPlus(const std::string& s, int lv) override { Add("EquipPlus|" + s + "|" + std::to_string(lv)); }
    void EquipCompose(const std::string& s, int q, const std::string& r) override {
        Add("EquipCompose|" + s + "|" + std::to_string(q) + "|" + r);
    }
    void ChooseRuneTalent(const std::string& s) override { Add("ChooseRuneTalent|" + s); }
    void UpgradeTalent(const std::string& s, int lv) override { Add("UpgradeTalent|" + s + "|" + std::to_string(lv)); }
};

// The items the tests use: currencies, a weapon and a head piece, two heroes listed with the
// higher id first, fragments, two key types, a shop item that names itself, and a gold offer.
inline const char* kItemTable = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }
itemDatas { key: 30001 value { ID: 30001 itemType: Energy currencyData { munber: 1 } } }
itemDatas { key: 170001 value { ID: 170001 itemType: Exp expData { munber: 10 } } }
itemDatas { key: 140009 value { ID: 140009 itemType: Actor actorData { index: 0 } } }
itemDatas { key: 40001 value { ID: 40001 itemType: Weapon resName: "gun1" equipData { maxLevel: 20 maxQuality: 3 baseValueMul: 2 } } }
itemDatas { key: 140002 value { ID: 140002 itemType: Actor actorData { index: 1 actorprice: 500 } } }
itemDatas { key: 60001 value { ID: 60001 itemType: Head equipData { maxLevel: 20 maxQuality: 2 baseValueMul: 1 } } }
itemDatas { key: 60002 value { ID: 60002 itemType: Head equipData { maxLevel: 20 maxQuality: 5 baseValueMul: 1 } } }
itemDatas { key: 180067 value { ID: 180067 itemType: EquipPlusItem equipPlusItemData { plusType: Weapon number: 1 } } }
itemDatas { key: 180069 value { ID: 180069 itemType: EquipPlusItem equipPlusItemData { plusType: Equip number: 1 } } }
itemDatas { key: 190001 value { ID: 190001 itemType: ChestKey chestKeyData { keyType: Little } } }
itemDatas { key: 190002 value { ID: 190002 itemType: ChestKey chestKeyData { keyType: Big } } }
itemDatas { key: 150001 value { ID: 150001 itemType: ShopItem costItemData { costType: Gold itemdataid: 150001 } } }
itemDatas { key: 150002 value { ID: 150002 itemType: ShopItem costItemData { costType: Gem itemdataid: 10034 itempara: 500 } } }
itemDatas { key: 160001 value { ID: 160001 itemType: ShopGold shopGoldData { price: 100 power: 2 clearlevels: [0, 2] numbers: [100, 300] } } }
itemDatas { key: 130005 value { ID: 130005 itemType: ShopChest costChestData { costType: Gem price: 280 hightLootCount: 3 lootPoor { poorids: 1 } hightlootPoor { poorids: 2 } } } }
equipData: [1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16]
equipPlusMaxLevels: [10, 20, 30, 40]
)";

// Two normal chapters of 10 maps and 5 maps, one hard chapter of 8 maps.
inline const char* kModeTable = R"(
gameModeDatas { levelDatas: ["n1", "n2"] sceneDatas: ["level1", "level2"] levelUpExps: [100, 200] }
gameModeDatas { levelDatas: ["h1"] sceneDatas: ["hardlevel1"] levelUpExps: [300] }
tutorial: "tut"
)";

// A chapter record holding only its map count (field 5).
inline std::shared_ptr<const rec::GameLevelData> Chapter(int maps) {
    // 0x28 is the protobuf key for field 5 as a varint (5 * 8 + 0) and the next byte is its value,
    // so Chapter(10) parses the bytes 28 0A. One byte holds 0 to 127; from 128 on the top bit
    // would announce a further byte.
    std::string bytes = {char(0x28), char(maps)};
    auto level = std::make_shared<rec::GameLevelData>();
    level->ParseFromString(bytes);
    return level;
}

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Time::Reset();
        engine::Platform::Reset();
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/h7-data-XXXXXX";
        // A fatal failure here ends SetUp and googletest skips the test body, but TearDown still
        // runs.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        engine::Storage::SetRoot(m_dir);
        // Forgetting the singletons after the root has changed means that the next load starts
        // from the new folder and not from a record kept in memory.
        PrefileData::Forget();
        AcountData::Forget();
        KeyStore::Forget();
        TextData::Forget();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kItemTable));
        SetModes(kModeTable);
        // No achievements unless a test installs its own: the shipped table would add its events.
        TaskDataConfig::SetTable({});
        RedPointManager::GetIns().ResetCounts();
        // The recorder is a member of this fixture and is installed by address, and the clock
        // below captures this. Both have to be uninstalled before the fixture is destroyed, which
        // TearDown does.
        TrackingReports::Install(&reports);
        // Noon leaves hours on both sides before the local date changes, so small clock moves stay
        // on the same day.
        SetNow(2024, 3, 15, 12, 0, 0);
        DateTime::SetClockForTests([this] { return m_now; });
    }
    void TearDown() override {
        DateTime::SetClockForTests(nullptr);
        TrackingReports::Install(nullptr);
        // TearDown also runs after a failed test, so a test that stopped early cannot leave this
        // switch on for the next one.
        engine::SetFailBeforeRenameForTest(false);
        PrefileData::Forget();
        AcountData::Forget();
        KeyStore::Forget();
        TextData::Forget();
        ItemDataConfig::Reset();
        GameModeConfig::Reset();
        TaskDataConfig::Reset();
        engine::Platform::Reset();
        engine::World::Get().Reset();
        // The root is cleared before the folder is removed, so storage no longer points at a
        // folder that is gone.
        engine::Storage::SetRoot("");
        std::filesystem::remove_all(m_dir);
    }

    // The map count hangs on the chapter name, not on the mode table, so a test may install
    // another table that reuses n1, n2 and h1. Another name gives an empty pointer, which stands
    // for a chapter without data.
    static void SetModes(const char* text) {
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(text), [](const std::string& name) {
            if (name == "n1") return Chapter(10);
            if (name == "n2") return Chapter(5);
            if (name == "h1") return Chapter(8);
            return std::shared_ptr<const rec::GameLevelData>();
        });
    }
    // FromLocal returns an optional that is dereferenced unchecked, so the arguments must name a
    // real local date and time.
    void SetNow(int y, int mo, int d, int h, int mi, int s) { m_now = *DateTime::FromLocal(y, mo, d, h, mi, s); }
    void Advance(long long seconds) { m_now = m_now.AddSeconds(seconds); }

    // Joins without a separator, and m_dir has no trailing slash: a name has to start with "/" to
    // land inside the folder.
    std::string PathOf(const std::string& name) const { return m_dir + name; }
    std::string ReadBytes(const std::string& name) const { return engine::ReadFile(PathOf(name)).value_or("<none>"); }
    // The assertion returns from this helper alone; the calling test is marked as failed but goes
    // on.
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf(name), bytes));
    }
    bool Exists(const std::string& name) const { return engine::FileExists(PathOf(name)); }
    static PrefileData& SignIn(const std::string& name = "player1") { return *PrefileData::LoadPrefileData(name); }
    // The reference is mutable, so a test can put the signed-in record into a wanted state without
    // going through the game's own methods. Sign in first, as the instance pointer is not checked.
    static rec::PrefileData& Rec() { return PrefileData::GetIns()->Data(); }

    RecordingReports reports;
    std::string m_dir;
    DateTime m_now;
};

}  // namespace game::test
