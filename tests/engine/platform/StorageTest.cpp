#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EnvScope.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, used as the storage root.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Storage::SetRoot(dir);
    }
    void TearDown() override {
        SetFailBeforeRenameForTest(false);
        Storage::SetRoot("");
        fs::remove_all(dir);
    }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir;
};

}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    std::string path = Storage::PathOf("/PrefileData");
    ASSERT_TRUE(WriteFileAtomic(path, "first"));
    ASSERT_TRUE(WriteFileAtomic(path, std::string("se\0cond", 7)));
    EXPECT_EQ(ReadFile(path), std::string("se\0cond", 7));
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"PrefileData"}));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndLogsItsName) {
    std::string path = Storage::PathOf("/PrefileData");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    LogCapture log;
    SetFailBeforeRenameForTest(true);
    EXPECT_FALSE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"PrefileData"}));
    EXPECT_EQ(log.Count("write failed: " + path), 1);
    EXPECT_TRUE(WriteFileAtomic(path, "new"));  // the hook fails one write only
    EXPECT_EQ(ReadFile(path), "new");

    // A folder that does not exist: nothing is written, the failure is logged.
    EXPECT_FALSE(WriteFileAtomic(dir + "/missing/File", "x"));
    EXPECT_EQ(log.Count("write failed: " + dir + "/missing/File"), 1);
}

// Only a temporary of the atomic write whose file was written after it is removed at start; one
// that may hold the newest finished write, one without its file, and lookalikes stay.
TEST_F(StorageTest, StaleTemporariesOlderThanTheirFileAreRemoved) {
    struct Case {
        const char* name;
        const char* owner;  // the file it belongs to, made unless empty
        int ownerAge;       // seconds the file is older than the temporary (negative: newer)
        bool removed;
    };
    const Case cases[] = {
        {"PrefileData.tmpAb12Cd", "PrefileData", -10, true},
        {"GameData.tmpzzzzzz", "GameData", 10, false},   // newer than its file: may be the only copy
        {"IapRequests.tmp000000", "", 0, false},         // no file to supersede it
        {"Settings.tmpAB_2Cd", "Settings", -10, false},  // not six letters or digits
        {"Settings.tmpABC", "Settings", -10, false},
        {"Settings.temp1234567", "Settings", -10, false},
    };
    auto setTime = [](const std::string& path, int secondsAgo) {
        auto t = fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo);
        fs::last_write_time(path, t);
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(dir + "/" + c.name, "partial"));
        setTime(dir + "/" + c.name, 100);
        if (*c.owner) {
            ASSERT_TRUE(WriteFileAtomic(dir + "/" + c.owner, "record"));
            setTime(dir + "/" + c.owner, 100 + c.ownerAge);
        }
    }
    LogCapture log;
    int expected = 0;
    for (const Case& c : cases) expected += c.removed ? 1 : 0;
    EXPECT_EQ(RemoveStaleTemporaries(dir), expected);
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(dir + "/" + c.name), !c.removed) << c.name;
        EXPECT_EQ(log.Count("removed " + dir + "/" + c.name), c.removed ? 1 : 0) << c.name;
    }
    EXPECT_EQ(RemoveStaleTemporaries(dir + "/missing"), 0);
}

TEST_F(StorageTest, MoveAsideRenamesAndReplacesAnOlderBadFile) {
    std::string path = Storage::PathOf("/GameData");
    ASSERT_TRUE(WriteFileAtomic(path + ".bad", "older"));
    ASSERT_TRUE(WriteFileAtomic(path, "corrupt"));
    LogCapture log;
    EXPECT_TRUE(MoveAside(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadFile(path + ".bad"), "corrupt");
    EXPECT_TRUE(log.Contains(path + ".bad"));
    EXPECT_FALSE(MoveAside(path));  // nothing left to move
}

TEST_F(StorageTest, ReadAndRemoveOfMissingFilesAreQuiet) {
    LogCapture log;
    std::string path = Storage::PathOf("/Nothing");
    EXPECT_EQ(ReadFile(path), std::nullopt);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(WriteFileAtomic(path, "x"));
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadFile(dir), std::nullopt);  // a folder is not a file
    EXPECT_FALSE(FileExists(dir));
}

TEST_F(StorageTest, PathOfJoinsNamesAndRefusesEscapes) {
    EXPECT_EQ(Storage::PathOf("/PrefileData"), dir + "/PrefileData");
    EXPECT_EQ(Storage::PathOf("AcountData"), dir + "/AcountData");
    const std::string refused[] = {"", "/", "..", "/..", "/../etc/passwd", "/a/../../x", "sub/",
                                   std::string("/Prefile\0Data", 13), "/./"};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Storage::PathOf(name), "");
        EXPECT_TRUE(log.Contains("refused file name"));
    }
}

TEST_F(StorageTest, FolderIsMadeOnDemandAndDefaultsFollowXdg) {
    std::string nested = dir + "/a/b/";
    Storage::SetRoot(nested);
    EXPECT_EQ(Storage::Root(), dir + "/a/b");
    EXPECT_FALSE(fs::exists(nested));
    std::string path = Storage::PathOf("/PrefileData");
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(WriteFileAtomic(path, "x"));

    EnvScope env;
    env.Set("HOME", "/home/player");
    env.Set("XDG_DATA_HOME", "/data/xdg");
    Storage::SetRoot("");
    EXPECT_EQ(Storage::Root(), "/data/xdg/shooter");
    env.Set("XDG_DATA_HOME", "relative/ignored");
    Storage::SetRoot("");
    EXPECT_EQ(Storage::Root(), "/home/player/.local/share/shooter");
}

// Background writes: the newest bytes of a path win, this process reads what it queued, and a
// write or removal done now is never overtaken by an older queued write.
TEST_F(StorageTest, QueuedWritesAreReadBackAndNeverOvertakeLaterOnes) {
    std::string a = Storage::PathOf("/PrefileData"), b = Storage::PathOf("/GameData");
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(WriteBehind::Queue(a, "a" + std::to_string(i)));
        ASSERT_TRUE(WriteBehind::Queue(b, "b" + std::to_string(i)));
    }
    EXPECT_EQ(ReadFile(a), "a49");
    EXPECT_EQ(ReadFile(b), "b49");

    WriteBehind::Queue(a, "queued");
    ASSERT_TRUE(WriteFileAtomic(a, "now"));
    WriteBehind::Queue(b, "queued");
    ASSERT_TRUE(RemoveFile(b));
    WriteBehind::Finish();
    EXPECT_EQ(ReadFile(a), "now");
    EXPECT_FALSE(FileExists(b));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"PrefileData"}));
}

TEST_F(StorageTest, AFailedQueuedWriteIsLoggedAndKeepsTheOldFile) {
    std::string path = Storage::PathOf("/PrefileData");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    LogCapture log;
    SetFailBeforeRenameForTest(true);
    ASSERT_TRUE(WriteBehind::Queue(path, "new"));
    WriteBehind::Finish();
    EXPECT_EQ(log.Count("write failed: " + path), 1);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(WriteBehind::Queue("", "x"));
    EXPECT_EQ(log.Count("write failed: empty file name"), 1);
}
