#pragma once
// The progress record of the device: currencies, level, items, heroes, talents, chapter
// progress, achievements, tutorial steps, daily counters and dates. One record exists per
// process, owned by this class; it is loaded at every sign-in from "/PrefileData" and written
// whole after every change. Other parts read and change its message directly and then call
// SavePrefile. Pointers into the message stay valid until the next LoadPrefileData.
#include <string>
#include <string_view>

#include "PrefileData.pb.h"
#include "data/record/DateTime.h"
#include "data/record/TutorialStep.h"

namespace game {

class PrefileData {
public:
    static constexpr int TalentCount = 9;
    static constexpr int TaskTypeCount = 16;
    static constexpr int vedioBoxDayMaxNum = 10;
    static constexpr int vedioRewardGoldDayMaxNum = 5;
    static inline const std::string prefilepath = "/PrefileData";

    // --- The one record ---
    // The loaded record; null (and the warning "Not Init Prefile by Acount!") before a sign-in.
    static PrefileData* GetIns();
    // True once a sign-in loaded the record (asks without the warning).
    static bool IsLoaded();
    // Loads the device record for a signed-in account; never null.
    static PrefileData* LoadPrefileData(const std::string& acountname);
    // The name of the older per-account file of an account: prefilepath followed by the name,
    // every byte outside [A-Za-z0-9_-] written as %XX, so that no name can leave the folder.
    static std::string LegacyFileName(std::string_view acountname);
    // Forgets the loaded record (tests).
    static void Forget();

    rec::PrefileData& Data() { return m_data; }
    const rec::PrefileData& Data() const { return m_data; }

    // Queues the whole record for an atomic write in the background (see RecordFile::Save); false,
    // logged, when no record is loaded or it cannot be encoded.
    bool SavePrefile();
    // Writes the whole record atomically before returning; false, logged, when the write failed.
    bool SavePrefileNow();
    // Repairs the hero fields: selected hero in range, one ownership entry per hero, hero 0 owned.
    void Init();

    // --- Heroes and experience ---
    int GetActorState(int index) const;
    // Adds experience and raises the level (need level x 500 + 300, strictly more), then saves.
    void AddPlayerExp(int addexp);
    int NeedExp() const;

    // The first key stack whose key record has that key type (0 little, 1 big), or null.
    rec::Item* GetChestKeyByType(int keyType);

    // --- Tutorial ---
    // A step never seen is added with state 0 and the record saved.
    int GetTutorialStepState(TutorialStep tstep);
    // State 1 is reported to analytics every time it is set.
    void SetTutorialStepState(TutorialStep tstep, int state, bool issave);

    // --- Chapters (mode 0 normal, 1 hard; other modes read 0 and change nothing) ---
    // The leading chapters of the mode whose maps are all cleared.
    int GetClearLevel(int levelmode);
    int GetLevelData(int mode, int lvgroup) const;
    // Does not save.
    void SetLevelData(int mode, int lvgroup, int lv);
    // The mode's list of cleared-map counts; null for other modes.
    google::protobuf::RepeatedField<int32_t>* GetLevelDatas(int mode);
    int GetChooseLevelIndex(int levelmode) const;
    // Does not save.
    void SetChooseLevelIndex(int levelmode, int index);
    int LevelMode() const { return m_data.levelmode(); }
    // Stores and saves.
    void SetLevelMode(int mode);

    // --- Unlock rules (none of them saves) ---
    bool TalentIsUnLock() const;
    bool TaskIsUnLock() const;
    bool ShopIsUnLock() const { return true; }
    bool HardModeIsUnLock();
    bool ActorSkillIsUnLock();

    // --- Dates ---
    // The stored time, or now minus one day when none parses (then the record is saved as it is).
    DateTime GetEnergyRestoreTime();
    void ResetEnergyRestoreTime(DateTime time);
    // The stored time; when none parses, now minus one day is stored and saved.
    DateTime GetDailyRefreshTime();
    // On another calendar day than the last reset: stores time, zeroes the daily counters,
    // saves and answers true. Otherwise false.
    bool ResetDailyRefreshTime(DateTime time);
    // Zeroes the seven daily counters without saving.
    void ResetNum();
    // The stored time, or the earliest date when none parses (then the record is saved).
    DateTime GetIdleRewardTime();
    DateTime GetTaskTime();

private:
    PrefileData() = default;
    static PrefileData& Instance();
    bool ChapterCleared(int mode, int index);
    // False, with a warning, while no record is loaded.
    bool CanSave() const;
    void MakeNew();

    rec::PrefileData m_data;
    bool m_loaded = false;
};

}  // namespace game
