/*
 * Exercises the account record on disk: how it is created, how its password is kept sealed under a
 * key held in a separate file, and what happens when either file is missing or damaged. The record
 * and the key store are both cached for the whole process, so a test calls Forget to make the next
 * access go back to the disk. Files prepared by a test are therefore written before the first
 * GetIns, which is the call that loads the record.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/files/AcountData.h"
#include "data/files/KeyStore.h"
#include "data/files/PasswordCipher.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class AcountDataTest : public DataFixture {
protected:
    // Parses the file directly instead of asking AcountData, so a test sees what was written and
    // not the cached record.
    rec::AcountData OnDisk() const {
        rec::AcountData a;
        EXPECT_TRUE(a.ParseFromString(ReadBytes("/AcountData")));
        return a;
    }
    // The mask drops the file type bits that stat also returns, leaving only the permissions to
    // compare.
    int KeyFileMode() const {
        struct stat st;
        EXPECT_EQ(::stat(PathOf(KeyStore::kKeyFile).c_str(), &st), 0);
        return st.st_mode & 0777;
    }
};

TEST_F(AcountDataTest, AMissingFileGivesANewRecordThatIsWritten) {
    AcountData& a = AcountData::GetIns();
    EXPECT_EQ(a.Data().acountname(), "");
    EXPECT_EQ(a.GetPassword(), "");
    EXPECT_EQ(a.GetLang(), LangText::Null);
    // No save was requested; the first access alone writes the new record.
    EXPECT_TRUE(Exists("/AcountData"));
}

TEST_F(AcountDataTest, AClearTextPasswordSignsInAndIsWrittenBackProtected) {
    rec::AcountData old;
    old.set_acountname("player1");
    old.set_psword("s3cret-pass");
    WriteBytes("/AcountData", old.SerializeAsString());

    engine::LogCapture log(false);
    AcountData& a = AcountData::GetIns();
    EXPECT_EQ(a.GetPassword(), "s3cret-pass");
    ASSERT_TRUE(a.SaveAcount());

    std::string bytes = ReadBytes("/AcountData");
    EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);
    EXPECT_TRUE(PasswordCipher::IsProtected(OnDisk().psword()));
    EXPECT_EQ(KeyFileMode(), 0600);
    std::string key = ReadBytes(KeyStore::kKeyFile);
    EXPECT_EQ(key.size(), KeyStore::kKeySize);
    // Neither the password nor the raw key may reach the log, so every captured line is searched
    // for both.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("s3cret-pass"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(key), std::string::npos);
    }

    AcountData::Forget();  // as after a restart
    KeyStore::Forget();
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "s3cret-pass");
}

TEST_F(AcountDataTest, APasswordUnderAnotherKeyCannotBeOpenedAndIsNotGuessed) {
    AcountData::GetIns().SetPassword("pw1");
    AcountData::GetIns().SaveAcount();
    AcountData::Forget();
    KeyStore::Forget();
    // The record on disk is still sealed under the old key, so what follows must report a failure
    // and give an empty password.
    std::filesystem::remove(PathOf(KeyStore::kKeyFile));  // the key store was lost

    engine::LogCapture log;
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "");
    EXPECT_TRUE(log.Contains("cannot be opened"));
    EXPECT_FALSE(log.Contains("pw1"));
}

TEST_F(AcountDataTest, AKeyFileOthersCanReadIsNarrowedAndADamagedOneReplaced) {
    AcountData::GetIns().SetPassword("pw");
    // The key file already exists here although SaveAcount was never called. Widening its mode
    // leaves the key itself unchanged, which is why the password must still open afterwards.
    ASSERT_EQ(::chmod(PathOf(KeyStore::kKeyFile).c_str(), 0644), 0);
    KeyStore::Forget();
    engine::LogCapture log;
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "pw");
    EXPECT_EQ(KeyFileMode(), 0600);
    EXPECT_TRUE(log.Contains("now owner-only"));

    // Only the key store is forgotten, not the account record, so the password is opened with
    // whichever key is current. The bad file is kept under another name, a full-size key takes its
    // place, and the value sealed under the former key now reads as empty.
    WriteBytes(KeyStore::kKeyFile, "short");
    KeyStore::Forget();
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "");
    EXPECT_TRUE(Exists(KeyStore::kKeyFile + ".bad"));
    EXPECT_EQ(ReadBytes(KeyStore::kKeyFile).size(), KeyStore::kKeySize);
}

TEST_F(AcountDataTest, ProtectedValuesAreFreshAndTamperingIsDetected) {
    std::string a = *PasswordCipher::Protect("same");
    std::string b = *PasswordCipher::Protect("same");
    EXPECT_NE(a, b);  // a new nonce each time
    EXPECT_EQ(PasswordCipher::Open(a).value_or("?"), "same");
    std::string tampered = a;
    // Writing B over an A, and A over anything else, guarantees a real change while the length
    // stays the same.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(PasswordCipher::Open(tampered).has_value());
    EXPECT_FALSE(PasswordCipher::Open("gcm1:!!!!").has_value());
    EXPECT_FALSE(PasswordCipher::Open("plain").has_value());
}

TEST_F(AcountDataTest, PictureQualityMapsStoredValuesToLevels) {
    AcountData& a = AcountData::GetIns();
    // Pairs of level and stored value. The stored value is the level less 2, so 3 gives 1 and 0
    // gives -2; levels out of range, such as 7 and -1, are stored as 0, the same as level 2.
    const std::pair<int, int> cases[] = {{3, 1}, {0, -2}, {2, 0}, {7, 0}, {-1, 0}};
    for (auto [level, stored] : cases) {
        a.SetPictureQuality(level);
        EXPECT_EQ(a.Data().picturequalitystate(), stored) << level;
    }
    a.SetPictureQuality(3);
    EXPECT_EQ(a.GetPictureQuality(), 3);
    // By the offset 9 would mean level 11, which does not exist, so reading falls back to level 2.
    a.Data().set_picturequalitystate(9);
    EXPECT_EQ(a.GetPictureQuality(), 2);
}

TEST_F(AcountDataTest, AnUnreadableFileIsKeptAsideAndReplaced) {
    // These bytes do not parse as a record. Loading must move them aside and not overwrite them,
    // then write an empty record in their place.
    WriteBytes("/AcountData", "\x12\x50short");
    engine::LogCapture log;
    AcountData& a = AcountData::GetIns();
    EXPECT_EQ(a.Data().acountname(), "");
    EXPECT_TRUE(Exists("/AcountData.bad"));
    EXPECT_TRUE(Exists("/AcountData"));
}

}  // namespace
}  // namespace game::test
