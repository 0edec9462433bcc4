/*
 * Writes small zip files into a scratch folder and reads them back, first through a single Bundle
 * and then through AssetBundles, which finds bundles by name and keeps them open. Failures come
 * back as empty results, and LogCapture counts the lines each one leaves. The AssetBundles cache
 * and folder are shared by the process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "EntityData.pb.h"
#include "TempZip.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/Bundle.h"
#include "engine/log/Log.h"

using namespace engine;
using testzip::ScratchDir;
using testzip::WriteZip;

namespace {
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetBundles::Reset();
        AssetBundles::SetStreamingAssetsPath(dir.path());
    }
    void TearDown() override { AssetBundles::Reset(); }

    // Binary mode keeps the bytes unchanged on platforms that translate line endings.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next read.
    static void Spit(const std::string& path, const std::string& data) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }

    ScratchDir dir;
};
}  // namespace

TEST_F(BundleTest, ReadsAssetsByNameAndListsThemSorted) {
    // The explicit length of 4 keeps the zero byte and what follows; built from the bare literal,
    // the string would end after "a".
    const std::string binary("a\0b\xff", 4);
    WriteZip(dir / "res", {{"zeta.bytes", "zz"}, {"hero.prefab", binary}, {"empty.bytes", ""}});
    LogCapture log;
    std::unique_ptr<Bundle> bundle = Bundle::Open(dir / "res");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->path(), dir / "res");
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"empty.bytes", "hero.prefab", "zeta.bytes"}));
    EXPECT_TRUE(bundle->Has("hero.prefab"));
    EXPECT_EQ(bundle->Read("hero.prefab"), binary);
    // An empty asset reads as an empty string, which differs from the no-value answer for a
    // missing one.
    EXPECT_EQ(bundle->Read("empty.bytes"), std::string());
    // Lookup is by the exact name with its extension.
    for (const char* missing : {"hero", "hero.bytes", "HERO.prefab", ""}) {
        EXPECT_FALSE(bundle->Has(missing)) << missing;
        EXPECT_FALSE(bundle->Read(missing)) << missing;
    }
    EXPECT_TRUE(log.Lines().empty());  // a missing asset is the caller's to report
}

// Covers a path with no file, a file of other content and one of zero bytes; each must log a
// single line naming the path.
TEST_F(BundleTest, FilesThatAreNoArchiveFailToOpenWithOneLine) {
    Spit(dir / "garbage", "this is not a zip archive at all");
    Spit(dir / "empty", "");
    for (const std::string name : {"missing", "garbage", "empty"}) {
        LogCapture log;
        EXPECT_FALSE(Bundle::Open(dir / name)) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.Count(dir / name), 1) << name;
    }
}

TEST_F(BundleTest, DamagedEntryReadsAsNothingWithALine) {
    const std::string payload = "PAYLOAD-PAYLOAD-PAYLOAD";
    // Stored without compression, so the payload appears literally in the file and can be found
    // and altered there.
    WriteZip(dir / "res", {{"a.bytes", payload}, {"b.bytes", "fine"}}, /*store=*/true);
    std::string file = Slurp(dir / "res");
    size_t at = file.find(payload);
    ASSERT_NE(at, std::string::npos);
    file[at + 3] ^= 0x20;  // the checksum no longer matches
    Spit(dir / "res", file);

    // Opening still succeeds: the damage shows when the entry is read, and its neighbour b.bytes
    // stays readable.
    std::unique_ptr<Bundle> bundle = Bundle::Open(dir / "res");
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->Read("a.bytes"));
    EXPECT_EQ(log.Count("a.bytes"), 1);
    EXPECT_EQ(bundle->Read("b.bytes"), "fine");
}

TEST_F(BundleTest, BundlesOpenOncePerPathAndFailedOpensAreRemembered) {
    WriteZip(dir / "res", {{"a.bytes", "A"}, {"b.bytes", "B"}});
    EXPECT_EQ(AssetBundles::BundlePath("res"), dir / "res");
    EXPECT_EQ(AssetBundles::Read("res", "a.bytes"), "A");
    EXPECT_EQ(AssetBundles::Read("res", "b.bytes"), "B");
    EXPECT_EQ(AssetBundles::Get("res"), AssetBundles::GetByPath(dir / "res"));
    // Four lookups by name and by path share one opened bundle.
    EXPECT_EQ(AssetBundles::OpenCount(), 1);

    LogCapture log;
    EXPECT_FALSE(AssetBundles::Get("_config"));
    EXPECT_FALSE(AssetBundles::Read("_config", "a.bytes"));
    // The count includes failed opens: res is one and _config the other. The second request for
    // _config reuses the failure and logs nothing more.
    EXPECT_EQ(AssetBundles::OpenCount(), 2);
    EXPECT_EQ(log.Count("_config"), 1);

    // Even once the file appears, the failure stays cached for the life of the process.
    WriteZip(dir / "_config", {{"a.bytes", "A"}});
    EXPECT_FALSE(AssetBundles::Get("_config"));
    EXPECT_EQ(AssetBundles::OpenCount(), 2);

    // Reset forgets the remembered failure and also puts the folder back to its default, so the
    // path must be set again before reading.
    AssetBundles::Reset();
    EXPECT_EQ(AssetBundles::OpenCount(), 0);
    EXPECT_EQ(AssetBundles::StreamingAssetsPath(), "StreamingAssets");
    AssetBundles::SetStreamingAssetsPath(dir.path());
    EXPECT_EQ(AssetBundles::Read("_config", "a.bytes"), "A");
}

// Names that are empty, dots or contain a separator are turned away before any open is tried, so
// the count stays 0 even though res exists.
TEST_F(BundleTest, BundleNamesThatCouldLeaveTheFolderAreRefused) {
    WriteZip(dir / "res", {{"a.bytes", "A"}});
    for (const char* name : {"", ".", "..", "../res", "sub/res", "sub\\res", "/etc/passwd"}) {
        LogCapture log;
        EXPECT_FALSE(AssetBundles::Get(name)) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
    }
    EXPECT_EQ(AssetBundles::OpenCount(), 0);
}

TEST_F(BundleTest, LoadRecordDecodesOrAnswersNull) {
    rec::EntityData ed;
    ed.set_resname("hero");
    WriteZip(dir / "res", {{"hero.bytes", ed.SerializeAsString()}, {"bad.bytes", "\xff\xff\xff"}});
    LogCapture log;
    std::unique_ptr<rec::EntityData> hero = AssetBundles::LoadRecord<rec::EntityData>("res", "hero.bytes");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->resname(), "hero");
    EXPECT_TRUE(log.Lines().empty());

    // A missing asset gives null silently, while one that is present but does not decode gives
    // null and a log line.
    EXPECT_FALSE(AssetBundles::LoadRecord<rec::EntityData>("res", "nobody.bytes"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(AssetBundles::LoadRecord<rec::EntityData>("res", "bad.bytes"));
    EXPECT_EQ(log.Count("bad.bytes"), 1);
}
