/*
 * Keeps the one progress record in memory, loads and saves it through RecordFile, and answers
 * questions about levels, heroes, tutorial steps, chapters and dates from it. LoadPrefileData must
 * run first: until it sets m_loaded, GetIns answers null and both save methods refuse. Loading
 * fits the hero fields with Init, calls Init of GameModeConfig and TaskDataConfig, and then saves.
 * Setters change the message in place; some save at once, others leave that to the caller.
 */
#include "data/record/PrefileData.h"

#include <algorithm>
#include <climits>

#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/files/RecordFile.h"
#include "data/record/TaskDataConfig.h"
#include "data/record/TrackingReports.h"
#include "engine/log/Log.h"

namespace game {
namespace {

constexpr int kMaxLevel = 100;

// Parses a stored date text; a text that is present but unreadable is reported once per read.
std::optional<DateTime> ParseStored(const std::string& text, const char* field) {
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> t = DateTime::Parse(text);
    if (!t) engine::LogWarning(std::string("PrefileData: ") + field + " holds no readable date: \"" + text + "\"");
    return t;
}

// Shared by ResetDailyRefreshTime and ResetNum, so both zero the same counters; saving is left to
// the caller.
void ClearDailyCounters(rec::PrefileData& d) {
    d.set_gemboxdaynum(0);
    d.set_highboxdaynum(0);
    d.set_talentdaynum(0);
    d.set_equipdaynum(0);
    d.set_vedioboxdaynum(0);
    d.set_vediogoldnum(0);
    d.set_vedioagainequipupqulitynum(0);
}

}  // namespace

PrefileData& PrefileData::Instance() {
    static PrefileData ins;
    return ins;
}

PrefileData* PrefileData::GetIns() {
    PrefileData& p = Instance();
    // The object exists from the first call on, so m_loaded, not the address, tells whether it
    // holds a record.
    if (!p.m_loaded) {
        engine::LogWarning("Not Init Prefile by Acount!");
        return nullptr;
    }
    return &p;
}

bool PrefileData::IsLoaded() { return Instance().m_loaded; }

// Drops only the copy in memory; the file on the device stays.
void PrefileData::Forget() {
    PrefileData& p = Instance();
    p.m_data.Clear();
    p.m_loaded = false;
}

std::string PrefileData::LegacyFileName(std::string_view acountname) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = prefilepath;
    for (char ch : acountname) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += ch;
        } else {
            out += '%';
            // The unsigned copy keeps c >> 4 within 0 to 15, where a signed char such as 0xE9
            // would give a negative index. That byte becomes %E9, and a slash becomes %2F.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Both times start at now because their getters answer the earliest date for an empty text, which
// would make a new record look extremely old.
void PrefileData::MakeNew() {
    m_data.Clear();
    std::string now = DateTime::Now().ToText();
    m_data.set_idlerewardtime(now);
    m_data.set_tasktime(now);
}

PrefileData* PrefileData::LoadPrefileData(const std::string& acountname) {
    PrefileData& p = Instance();
    // Cleared first, so neither GetIns nor a save can use the record while it is being replaced.
    p.m_loaded = false;
    p.m_data.Clear();

    // An older per-account file replaces the device record, then goes away. An unreadable one is
    // kept beside as ".bad"; a readable one is removed only once the device file holds it.
    if (!acountname.empty()) {
        std::string legacy = LegacyFileName(acountname);
        if (RecordFile::Exists(legacy)) {
            RecordFile::LoadResult r = RecordFile::Load(legacy, p.m_data);
            if (r == RecordFile::LoadResult::Loaded) {
                p.Init();
                // SaveNow answers after the write itself. The queued Save could answer true before
                // the file is written, and Remove might then delete the only copy.
                if (RecordFile::SaveNow(prefilepath, p.m_data)) RecordFile::Remove(legacy);
            }
            // The device file is read again below, so a record taken over goes through the same
            // load path as any other.
            p.m_data.Clear();
        }
    }

    RecordFile::LoadResult r = RecordFile::Load(prefilepath, p.m_data);
    // Set before the branch below because SavePrefile refuses while it is false, and before
    // TaskDataConfig's Init, which returns early when no record is loaded.
    p.m_loaded = true;
    if (r == RecordFile::LoadResult::Loaded) {
        p.Init();
    } else {
        if (r == RecordFile::LoadResult::Bad) engine::LogWarning("PrefileData: starting a new progress record");
        p.MakeNew();
        p.Init();
        p.SavePrefile();
    }

    p.m_data.set_acountname(acountname);
    // Fitted at every load: a record taken over from an older file has not been fitted yet.
    GameModeConfig::GetIns().Init();
    // GetIns runs Init by itself only when it builds the table. At a later sign-in the table
    // already exists, and this call is what merges the new record into it.
    TaskDataConfig::GetIns().Init();
    p.SavePrefile();
    return &p;
}

bool PrefileData::SavePrefile() { return CanSave() && RecordFile::Save(prefilepath, m_data); }

bool PrefileData::SavePrefileNow() { return CanSave() && RecordFile::SaveNow(prefilepath, m_data); }

bool PrefileData::CanSave() const {
    if (!m_loaded) engine::LogWarning("Not Init Prefile by Acount!");
    return m_loaded;
}

void PrefileData::Init() {
    int heroes = static_cast<int>(ItemDataConfig::GetIns().GetItemDatas(ItemType::Actor).size());
    if (m_data.actorindex() < 0 || m_data.actorindex() >= heroes) m_data.set_actorindex(0);
    // With no hero records there is nothing to fit to, so the ownership list stays as stored
    // instead of being cut to nothing.
    if (heroes == 0) return;
    auto* states = m_data.mutable_actorstates();
    if (states->size() != heroes) {
        google::protobuf::RepeatedField<int32_t> fitted;
        // Ownership is kept by position: a stored 1, 1 with four heroes becomes 1, 1, 0, 0, and a
        // list that is too long loses its tail.
        for (int i = 0; i < heroes; ++i) fitted.Add(i < states->size() ? states->Get(i) : 0);
        states->Swap(&fitted);
    }
    states->Set(0, 1);
}

int PrefileData::GetActorState(int index) const {
    if (index < 0 || index >= m_data.actorstates_size()) return 0;
    return m_data.actorstates(index);
}

void PrefileData::AddPlayerExp(int addexp) {
    long long exp = static_cast<long long>(m_data.exp()) + addexp;
    int level = m_data.level();
    while (level < kMaxLevel) {
        // Level 1 needs more than 800: a total of 900 gives level 2 with 100 left, while exactly
        // 800 stays at level 1. One large gain can pass several levels in this loop.
        long long need = static_cast<long long>(level) * 500 + 300;
        if (exp <= need) break;
        ++level;
        exp -= need;
        // Reaching the cap drops the experience that is left over.
        if (level == kMaxLevel) {
            exp = 0;
            break;
        }
    }
    m_data.set_level(level);
    m_data.set_exp(static_cast<int>(std::clamp<long long>(exp, INT_MIN, INT_MAX)));
    SavePrefile();
}

// A damaged record can hold any level; the requirement saturates instead of overflowing.
int PrefileData::NeedExp() const {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(m_data.level()) * 500 + 300, INT_MIN, INT_MAX));
}

// The key type is not in the stack itself but in its configuration record, so a stack whose id is
// not configured is passed over. The pointer leads into the record, so a change made through it
// needs a save.
rec::Item* PrefileData::GetChestKeyByType(int keyType) {
    for (rec::Item& key : *m_data.mutable_chestkeylist()) {
        const rec::ItemData* cfg = ItemDataConfig::GetIns().GetItemData(key.itemplantformid());
        if (cfg && cfg->has_chestkeydata() && cfg->chestkeydata().keytype() == keyType) return &key;
    }
    return nullptr;
}

// The entries act as a map kept in a list. This method and SetTutorialStepState both search before
// they add, which keeps one entry per step.
int PrefileData::GetTutorialStepState(TutorialStep tstep) {
    int key = static_cast<int>(tstep);
    for (const rec::IntIntEntry& e : m_data.tutorialstepstates())
        if (e.key() == key) return e.value();
    rec::IntIntEntry* e = m_data.add_tutorialstepstates();
    e->set_key(key);
    e->set_value(0);
    SavePrefile();
    return 0;
}

void PrefileData::SetTutorialStepState(TutorialStep tstep, int state, bool issave) {
    int key = static_cast<int>(tstep);
    rec::IntIntEntry* found = nullptr;
    for (rec::IntIntEntry& e : *m_data.mutable_tutorialstepstates())
        if (e.key() == key) {
            found = &e;
            break;
        }
    if (!found) {
        found = m_data.add_tutorialstepstates();
        found->set_key(key);
    }
    found->set_value(state);
    if (issave) SavePrefile();
    if (state == 1) TrackingReports::Get().FinishTutorial(TutorialStepName(tstep));
}

google::protobuf::RepeatedField<int32_t>* PrefileData::GetLevelDatas(int mode) {
    if (mode == 0) return m_data.mutable_normalleveldatas();
    if (mode == 1) return m_data.mutable_hardleveldatas();
    return nullptr;
}

// Maps modes to lists as GetLevelDatas does, which a const method cannot call; a new mode has to
// be added in both.
int PrefileData::GetLevelData(int mode, int lvgroup) const {
    const google::protobuf::RepeatedField<int32_t>* list =
        mode == 0 ? &m_data.normalleveldatas() : mode == 1 ? &m_data.hardleveldatas() : nullptr;
    if (!list || lvgroup < 0 || lvgroup >= list->size()) return 0;
    return list->Get(lvgroup);
}

void PrefileData::SetLevelData(int mode, int lvgroup, int lv) {
    google::protobuf::RepeatedField<int32_t>* list = GetLevelDatas(mode);
    if (!list) return;
    // Writing never grows the list: a chapter beyond its end is logged and dropped, so the list
    // must have its length beforehand.
    if (lvgroup < 0 || lvgroup >= list->size()) {
        engine::LogWarning("PrefileData: no chapter " + std::to_string(lvgroup) + " in mode " + std::to_string(mode));
        return;
    }
    list->Set(lvgroup, lv);
}

int PrefileData::GetChooseLevelIndex(int levelmode) const {
    if (levelmode == 0) return m_data.choosenormallevelindex();
    if (levelmode == 1) return m_data.choosehardlevelindex();
    return 0;
}

void PrefileData::SetChooseLevelIndex(int levelmode, int index) {
    if (levelmode == 0) m_data.set_choosenormallevelindex(index);
    if (levelmode == 1) m_data.set_choosehardlevelindex(index);
}

void PrefileData::SetLevelMode(int mode) {
    m_data.set_levelmode(mode);
    SavePrefile();
}

// A chapter without a configured map count is not cleared, whatever progress is stored. With 10
// maps, a stored 10 clears it and 9 does not.
bool PrefileData::ChapterCleared(int mode, int index) {
    std::optional<int> maps = GameModeConfig::GetIns().GetMaxLevelCount(mode, index);
    return maps && GetLevelData(mode, index) >= *maps;
}

int PrefileData::GetClearLevel(int levelmode) {
    const google::protobuf::RepeatedField<int32_t>* list = GetLevelDatas(levelmode);
    if (!list) return 0;
    // Stops at the first chapter that is not cleared: cleared, cleared, open, cleared answers 2.
    int cleared = 0;
    while (cleared < list->size() && ChapterCleared(levelmode, cleared)) ++cleared;
    return cleared;
}

bool PrefileData::TalentIsUnLock() const { return m_data.level() > 0; }

// Needs at least 10 cleared maps in the first normal chapter; the number is fixed here and does
// not follow the configured map count.
bool PrefileData::TaskIsUnLock() const { return m_data.normalleveldatas_size() > 0 && m_data.normalleveldatas(0) > 9; }

bool PrefileData::HardModeIsUnLock() {
    GameModeConfig::GetIns();
    return m_data.normalleveldatas_size() > 1 && ChapterCleared(0, 1);
}

bool PrefileData::ActorSkillIsUnLock() {
    GameModeConfig::GetIns();
    return m_data.normalleveldatas_size() > 0 && ChapterCleared(0, 0);
}

DateTime PrefileData::GetEnergyRestoreTime() {
    if (std::optional<DateTime> t = ParseStored(m_data.energyrestoretime(), "energyRestoreTime")) return *t;
    SavePrefile();
    // This fallback is not stored, so each call answers a new time until ResetEnergyRestoreTime
    // stores one.
    return DateTime::Now().AddDays(-1);
}

void PrefileData::ResetEnergyRestoreTime(DateTime time) {
    m_data.set_energyrestoretime(time.ToText());
    SavePrefile();
}

DateTime PrefileData::GetDailyRefreshTime() {
    if (std::optional<DateTime> t = ParseStored(m_data.dailyrefreshtime(), "DailyRefreshTime")) return *t;
    // A time on the day before makes the next ResetDailyRefreshTime with a current time see
    // another date and reset the counters.
    DateTime fallback = DateTime::Now().AddDays(-1);
    m_data.set_dailyrefreshtime(fallback.ToText());
    SavePrefile();
    return fallback;
}

bool PrefileData::ResetDailyRefreshTime(DateTime time) {
    // Dates are compared, not elapsed hours: from 23:59 to 00:01 resets, from 00:01 to 23:59 of
    // the same day does not. An earlier date also counts as another day.
    if (GetDailyRefreshTime().SameLocalDate(time)) return false;
    m_data.set_dailyrefreshtime(time.ToText());
    ClearDailyCounters(m_data);
    SavePrefile();
    return true;
}

void PrefileData::ResetNum() { ClearDailyCounters(m_data); }

DateTime PrefileData::GetIdleRewardTime() {
    if (std::optional<DateTime> t = ParseStored(m_data.idlerewardtime(), "idleRewardTime")) return *t;
    SavePrefile();
    // The fallback is only answered, not written into the record; GetTaskTime does the same.
    return DateTime::MinValue();
}

DateTime PrefileData::GetTaskTime() {
    if (std::optional<DateTime> t = ParseStored(m_data.tasktime(), "taskTime")) return *t;
    SavePrefile();
    return DateTime::MinValue();
}

}  // namespace game
