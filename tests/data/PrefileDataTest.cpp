/*
 * Checks the player's progress record against its file on disk: signing in, saving, recovering
 * from damaged or older files, and the rules for experience, dates, tutorial steps and chapters.
 * The tests that cover loading share one path: SignIn loads or makes the record, Rec() edits it in
 * memory, a save writes it, Forget drops the loaded instance, and a second SignIn reads the file
 * again. Without Forget, checks after the second sign-in could pass on state still held in memory.
 * Exact date comparisons rely on a test clock that stands still.
 */
#include <gtest/gtest.h>

#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "data/files/RecordFile.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

class PrefileDataTest : public DataFixture {};

// SignIn is left out on purpose: GetIns does not make a record on demand but logs and returns
// null, so code that can run before sign-in must check the pointer.
TEST_F(PrefileDataTest, GetInsBeforeSignInWarnsAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(PrefileData::GetIns(), nullptr);
    EXPECT_TRUE(log.Contains("Not Init Prefile by Acount!"));
}

TEST_F(PrefileDataTest, FirstSignInMakesAFittedRecordAndWritesIt) {
    PrefileData& p = SignIn("player1");
    const rec::PrefileData& d = p.Data();
    EXPECT_EQ(d.acountname(), "player1");
    ASSERT_EQ(d.actorstates_size(), 2);
    EXPECT_EQ(d.actorstates(0), 1);
    EXPECT_EQ(d.actorstates(1), 0);
    EXPECT_EQ(d.normalleveldatas_size(), 2);
    EXPECT_EQ(d.hardleveldatas_size(), 1);
    EXPECT_EQ(d.tasktypevalue_size(), PrefileData::TaskTypeCount);
    EXPECT_EQ(d.taskboxstate_size(), 3);
    EXPECT_EQ(d.idlerewardtime(), "2024-03-15 12:00:00");

    // No save is called in this test, so the file can only come from the sign-in itself, and it
    // must already hold the fitted lists.
    rec::PrefileData onDisk;
    ASSERT_TRUE(onDisk.ParseFromString(ReadBytes("/PrefileData")));
    EXPECT_EQ(onDisk.SerializeAsString(), d.SerializeAsString());
}

TEST_F(PrefileDataTest, ARecordRoundTripsByteForByte) {
    PrefileData& p = SignIn("player1");
    rec::PrefileData& d = p.Data();
    d.set_gold(-5);  // negative values are ten-byte varints
    d.set_gem(70);
    d.add_talentlevels(3);
    rec::Item* piece = d.add_equiplist();
    piece->set_itemplantformid(40001);
    piece->mutable_equip()->set_level(4);
    d.mutable_weaponplus()->mutable_weaponplus()->set_count(0);  // present but empty
    for (int key : {13, 2, 7}) {  // map entries keep their order
        rec::IntIntEntry* e = d.add_tutorialstepstates();
        e->set_key(key);
        e->set_value(1);
    }
    // This is the day before the test clock's date, so the test also shows that signing in does
    // not run the daily reset, which would rewrite this field and change the bytes.
    d.set_dailyrefreshtime("2024-03-14 08:00:00");
    ASSERT_TRUE(p.SavePrefile());
    std::string before = ReadBytes("/PrefileData");

    PrefileData::Forget();
    SignIn("player1");
    // Saving again makes the bytes come from the reloaded record; without it the comparison could
    // simply read the first file a second time.
    ASSERT_TRUE(PrefileData::GetIns()->SavePrefile());
    EXPECT_EQ(ReadBytes("/PrefileData"), before);
}

TEST_F(PrefileDataTest, FieldsOfANewerVersionAreKeptAndReported) {
    SignIn("player1");
    Rec().set_gold(1234);
    PrefileData::GetIns()->SavePrefile();
    std::string bytes = ReadBytes("/PrefileData");
    // The first two bytes are the tag 0x48 + (0x3E << 7) = 8008 = 1001 * 8 + 0, where 0 is the
    // varint wire type. Appending works because a serialized message is a plain run of fields.
    bytes += std::string{char(0xC8), char(0x3E), char(0x07)};  // field 1001, varint 7
    WriteBytes("/PrefileData", bytes);

    engine::LogCapture log;
    PrefileData::Forget();
    SignIn("player1");
    EXPECT_EQ(Rec().gold(), 1234);
    EXPECT_TRUE(log.Contains("unknown to this version"));
    EXPECT_FALSE(Exists("/PrefileData.bad"));
    PrefileData::GetIns()->SavePrefile();
    EXPECT_EQ(ReadBytes("/PrefileData"), bytes);
}

// Each unreadable file is kept beside as ".bad", with one log line, and a new record is made.
TEST_F(PrefileDataTest, AnUnreadableFileIsMovedAsideAndANewRecordMade) {
    rec::PrefileData good;
    good.set_gold(999);
    good.set_acountname("someone");
    std::string valid = good.SerializeAsString();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case's tag 0x52 is 10 * 8 + 2, a length-delimited field 10 where a varint belongs.
    // Protobuf's own parse takes such a mismatch as an unknown field and succeeds, so the loader
    // has to check more than the parse result.
    const std::vector<Case> cases = {
        {"garbage", "this is no record at all \xff\xfe"},
        {"truncated inside a field", valid.substr(0, valid.size() - 1)},
        {"known field with the wrong encoding", std::string{char(0x52), char(0x01), 'x'}},  // gold as bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy kept by the previous case, so the check below can only match this
        // case's bytes.
        std::filesystem::remove(PathOf("/PrefileData.bad"));
        WriteBytes("/PrefileData", c.bytes);
        engine::LogCapture log;
        // The bad bytes are already on disk while the previous case's record is still loaded, so
        // this depends on Forget dropping the record without writing it back.
        PrefileData::Forget();
        SignIn("player1");
        EXPECT_EQ(Rec().gold(), 0);
        EXPECT_EQ(Rec().actorstates_size(), 2);
        EXPECT_EQ(ReadBytes("/PrefileData.bad"), c.bytes);
        EXPECT_TRUE(log.Contains("no valid PrefileData record"));
        rec::PrefileData fresh;
        EXPECT_TRUE(fresh.ParseFromString(ReadBytes("/PrefileData")));
        EXPECT_EQ(fresh.acountname(), "player1");
    }
}

TEST_F(PrefileDataTest, ACrashBeforeTheRenameLeavesTheOldRecordReadable) {
    SignIn("player1");
    Rec().set_gold(100);
    ASSERT_TRUE(PrefileData::GetIns()->SavePrefile());

    Rec().set_gold(200);
    engine::SetFailBeforeRenameForTest(true);
    engine::LogCapture log;
    EXPECT_FALSE(PrefileData::GetIns()->SavePrefileNow());
    EXPECT_TRUE(log.Contains("write failed"));

    PrefileData::Forget();
    SignIn("player1");
    // The 200 reached only memory and the interrupted write. A version becomes current by the
    // rename, so the last completed save is what loads.
    EXPECT_EQ(Rec().gold(), 100);
    engine::WriteBehind::Finish();  // the sign-in's own saves are written, not under way
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PrefileDataTest, ALegacyAccountFileReplacesTheDeviceRecordOnce) {
    SignIn("player1");
    Rec().set_gold(1);
    PrefileData::GetIns()->SavePrefile();
    rec::PrefileData legacy;
    legacy.set_gold(777);
    WriteBytes("/PrefileDataplayer1", legacy.SerializeAsString());

    PrefileData::Forget();
    SignIn("player1");
    EXPECT_EQ(Rec().gold(), 777);
    // Left in place, the file would replace the device's record at each later sign-in of this
    // account and undo newer progress.
    EXPECT_FALSE(Exists("/PrefileDataplayer1"));

    PrefileData::Forget();
    SignIn("player2");  // another account continues the device's record
    EXPECT_EQ(Rec().gold(), 777);
    EXPECT_EQ(Rec().acountname(), "player2");
}

// Letters, digits, underscore and hyphen pass unchanged here, while dot, slash, space and a
// non-ASCII byte become a percent sign and two uppercase hex digits. The slash (0x2F) turns into
// %2F, so the account name cannot add a path component.
TEST_F(PrefileDataTest, TheLegacyFileNameCannotLeaveTheFolder) {
    EXPECT_EQ(PrefileData::LegacyFileName("player_1-A"), "/PrefileDataplayer_1-A");
    EXPECT_EQ(PrefileData::LegacyFileName("../x"), "/PrefileData%2E%2E%2Fx");
    EXPECT_EQ(PrefileData::LegacyFileName("a b\xE4"), "/PrefileDataa%20b%E4");

    rec::PrefileData legacy;
    legacy.set_gold(55);
    WriteBytes("/PrefileData%2E%2E%2Fx", legacy.SerializeAsString());
    SignIn("../x");
    EXPECT_EQ(Rec().gold(), 55);
}

TEST_F(PrefileDataTest, PlayerExperienceRaisesTheLevelAgainstTheNeed) {
    struct Case {
        int level, exp, add, wantLevel, wantExp;
    };
    // The need at level L is L * 500 + 300, and a level is gained only while the experience
    // exceeds it. At level 99 the need is 49800, so 1000000 passes it and the remaining 950200 is
    // dropped on reaching 100.
    const Case cases[] = {
        {0, 0, 800, 1, 500},       // 300 for level 1; 500 is not more than the 800 for level 2
        {0, 0, 300, 0, 300},       // exactly the need is not enough
        {0, 0, 301, 1, 1},
        {99, 0, 1000000, 100, 0},  // the cap clears the rest
        {100, 20, 50, 100, 70},    // at the cap experience only accumulates
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.exp << " + " << c.add);
        Rec().set_level(c.level);
        Rec().set_exp(c.exp);
        PrefileData::GetIns()->AddPlayerExp(c.add);
        EXPECT_EQ(Rec().level(), c.wantLevel);
        EXPECT_EQ(Rec().exp(), c.wantExp);
        // The loop never saves, so AddPlayerExp must have written the record itself.
        rec::PrefileData saved;
        saved.ParseFromString(ReadBytes("/PrefileData"));
        EXPECT_EQ(saved.exp(), c.wantExp);
    }
    // Uses the level 100 left by the last case, so reordering the cases changes this result. A
    // need is still reported at the cap: 50300.
    EXPECT_EQ(PrefileData::GetIns()->NeedExp(), 100 * 500 + 300);
}

TEST_F(PrefileDataTest, TheDailyResetComparesTheCalendarDate) {
    SignIn();
    PrefileData& p = *PrefileData::GetIns();
    auto at = [](int y, int m, int d, int h) { return *DateTime::FromLocal(y, m, d, h, 0, 0); };
    Rec().set_dailyrefreshtime(at(2024, 3, 15, 1).ToText());
    Rec().set_vedioboxdaynum(4);
    Rec().set_gemboxdaynum(2);

    // The times are 22 hours apart but share a date, so the counters stay; elapsed hours play no
    // part.
    EXPECT_FALSE(p.ResetDailyRefreshTime(at(2024, 3, 15, 23)));
    EXPECT_EQ(Rec().vedioboxdaynum(), 4);

    EXPECT_TRUE(p.ResetDailyRefreshTime(at(2024, 4, 15, 9)));  // same day of a later month
    EXPECT_EQ(Rec().vedioboxdaynum(), 0);
    EXPECT_EQ(Rec().gemboxdaynum(), 0);
    // The time passed in becomes the new reference, so the next call compares against it.
    EXPECT_EQ(Rec().dailyrefreshtime(), "2024-04-15 09:00:00");

    Rec().set_talentdaynum(3);
    EXPECT_TRUE(p.ResetDailyRefreshTime(at(2025, 4, 15, 9)));  // and of a later year
    EXPECT_EQ(Rec().talentdaynum(), 0);
}

// Each date has its own fallback: energy gives yesterday without storing it, the daily refresh
// gives yesterday and stores it, and an empty idle reward date gives the minimum date.
TEST_F(PrefileDataTest, UnreadableDatesFallBackAsSpecified) {
    SignIn();
    PrefileData& p = *PrefileData::GetIns();
    DateTime yesterday = DateTime::Now().AddDays(-1);

    Rec().set_energyrestoretime("not a date");
    engine::LogCapture log;
    EXPECT_EQ(p.GetEnergyRestoreTime(), yesterday);
    EXPECT_EQ(Rec().energyrestoretime(), "not a date");  // not stored
    EXPECT_TRUE(log.Contains("energyRestoreTime holds no readable date"));

    Rec().set_dailyrefreshtime("31/31/2024");
    EXPECT_EQ(p.GetDailyRefreshTime(), yesterday);
    EXPECT_EQ(Rec().dailyrefreshtime(), yesterday.ToText());  // stored

    Rec().set_idlerewardtime("");
    EXPECT_EQ(p.GetIdleRewardTime(), DateTime::MinValue());

    Rec().set_tasktime("3/14/2024 1:30:00 PM");  // the form older records were written in
    EXPECT_EQ(p.GetTaskTime(), *DateTime::FromLocal(2024, 3, 14, 13, 30, 0));
}

TEST_F(PrefileDataTest, TutorialStepsAreAddedOnReadAndReportedWhenDone) {
    SignIn();
    PrefileData& p = *PrefileData::GetIns();
    // Reading an absent step is not free of side effects: it adds an entry with state 0 and saves
    // the record, as the file check below shows.
    EXPECT_EQ(p.GetTutorialStepState(TutorialStep::EquipGun), 0);
    rec::PrefileData saved;
    saved.ParseFromString(ReadBytes("/PrefileData"));
    ASSERT_EQ(saved.tutorialstepstates_size(), 1);
    // The step's number is what the file stores, so renumbering TutorialStep would change the
    // meaning of existing records.
    EXPECT_EQ(saved.tutorialstepstates(0).key(), 3);

    p.SetTutorialStepState(TutorialStep::Move, 1, false);
    p.SetTutorialStepState(TutorialStep::Move, 1, true);
    p.SetTutorialStepState(TutorialStep::Shop, 0, true);
    EXPECT_EQ(p.GetTutorialStepState(TutorialStep::Move), 1);
    // The state decides the report, not the last argument: Move set to 1 gives a line with false
    // and with true, repeats included, while Shop set to 0 gives none.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"FinishTutorial|Move", "FinishTutorial|Move"}));
}

TEST_F(PrefileDataTest, ChapterProgressAndUnlockRules) {
    SignIn();
    PrefileData& p = *PrefileData::GetIns();
    EXPECT_FALSE(p.TaskIsUnLock());
    EXPECT_FALSE(p.ActorSkillIsUnLock());
    EXPECT_EQ(p.GetClearLevel(0), 0);

    // Finishing chapter 0 opens skills and tasks; hard mode stays shut until chapter 1 is finished
    // as well.
    p.SetLevelData(0, 0, 10);
    EXPECT_TRUE(p.ActorSkillIsUnLock());
    EXPECT_TRUE(p.TaskIsUnLock());
    EXPECT_FALSE(p.HardModeIsUnLock());
    EXPECT_EQ(p.GetClearLevel(0), 1);
    p.SetLevelData(0, 1, 5);
    EXPECT_TRUE(p.HardModeIsUnLock());
    EXPECT_EQ(p.GetClearLevel(0), 2);

    // Modes other than 0 and 1 read 0 and change nothing; out-of-range chapters likewise.
    EXPECT_EQ(p.GetLevelData(2, 0), 0);
    EXPECT_EQ(p.GetLevelDatas(2), nullptr);
    engine::LogCapture log;
    p.SetLevelData(2, 0, 4);
    p.SetLevelData(0, 7, 4);
    EXPECT_TRUE(log.Contains("no chapter 7 in mode 0"));
    EXPECT_EQ(p.GetLevelData(0, 7), 0);
    EXPECT_EQ(p.GetClearLevel(2), 0);
    p.SetChooseLevelIndex(2, 3);
    EXPECT_EQ(p.GetChooseLevelIndex(2), 0);
}

TEST_F(PrefileDataTest, ChapterListsAreFittedToTheConfiguredChapters) {
    SignIn();
    Rec().clear_normalleveldatas();
    // Six values for two configured chapters: the fit keeps the first two, 4 and 10, and drops the
    // rest. The emptied hard list is the opposite case and grows back to one entry.
    for (int v : {4, 10, 2, 9, 9, 1}) Rec().add_normalleveldatas(v);
    Rec().set_choosenormallevelindex(0);
    Rec().clear_hardleveldatas();
    PrefileData::GetIns()->SavePrefile();

    PrefileData::Forget();
    SignIn();
    EXPECT_EQ(std::vector<int>(Rec().normalleveldatas().begin(), Rec().normalleveldatas().end()), (std::vector<int>{4, 10}));
    // The stored choice of 0 does not survive the fit; it moves to 1, the last remaining chapter.
    EXPECT_EQ(Rec().choosenormallevelindex(), 1);
    EXPECT_EQ(Rec().hardleveldatas_size(), 1);
    rec::PrefileData saved;
    saved.ParseFromString(ReadBytes("/PrefileData"));
    EXPECT_EQ(saved.normalleveldatas_size(), 2);
}

}  // namespace
}  // namespace game::test
