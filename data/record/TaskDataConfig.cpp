/*
 * Tracks achievement progress against the task table. Reports arrive at SetTriggerAchievementTask,
 * which moves the values stored in the progress record, refreshes matching achievements from them,
 * saves, and sends a TaskChangeEvent. Init must run for each newly loaded record: it pads the
 * stored lists and merges saved achievements into the configured ones. m_curr holds positions in
 * the record's achievement list and is rebuilt by GetCurrAchievementDataList. Daily tasks are only
 * sorted and counted here.
 */
#include "data/record/TaskDataConfig.h"

#include <algorithm>
#include <climits>

#include "core/GameMain.h"
#include "core/ResLoader.h"
#include "data/record/AchievementData.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskChangeEvent.h"
#include "data/record/TaskData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

constexpr int kTaskBoxCount = 3;
// The counter entry that holds the highest equipment level ever owned.
constexpr int kEquipLevelMark = static_cast<int>(TaskType::EquipPlusLevel) - 1;

std::unique_ptr<TaskDataConfig>& Slot() {
    static std::unique_ptr<TaskDataConfig> ins;
    return ins;
}

TaskDataConfig::PageHook& Hook() {
    static TaskDataConfig::PageHook hook;
    return hook;
}

// These kinds add up reported amounts in tasktypevalue. Moving a kind in or out of this list
// changes both what SetTriggerAchievementTask stores and where RefreshProgress reads.
bool IsCounterKind(TaskType t) {
    switch (t) {
        case TaskType::OpenChestNum:
        case TaskType::PassAnyLevelNum:
        case TaskType::KillAnyMonsterNum:
        case TaskType::WatchVideoNum:
        case TaskType::GetGoldNum:
        case TaskType::GetEquipNum:
        case TaskType::EquipComposeNum: return true;
        default: return false;
    }
}

int CounterAt(const rec::PrefileData& d, int index) {
    return index >= 0 && index < d.tasktypevalue_size() ? d.tasktypevalue(index) : 0;
}

// The list has no entry for kind value 0: value 1 sits at index 0, and a value below 1 reads as 0
// through the range check in CounterAt.
int Counter(const rec::PrefileData& d, TaskType t) { return CounterAt(d, static_cast<int>(t) - 1); }

// Adds num to the kind's counter (saturating); true when the value changed.
bool AddToCounter(rec::PrefileData& d, TaskType t, int num) {
    int index = static_cast<int>(t) - 1;
    if (index < 0 || index >= d.tasktypevalue_size() || num == 0) return false;
    // Summed in 64 bits, so a counter near INT_MAX stops there instead of wrapping. Once it is
    // there, a further gain changes nothing and answers false.
    long long v = static_cast<long long>(d.tasktypevalue(index)) + num;
    int stored = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    if (stored == d.tasktypevalue(index)) return false;
    d.set_tasktypevalue(index, stored);
    return true;
}

// Raises the kept highest equipment level to the highest level owned now; true when it rose.
bool RaiseEquipLevelMark(rec::PrefileData& d) {
    if (kEquipLevelMark >= d.tasktypevalue_size()) return false;
    // INT_MIN stays when no equipment is owned and cannot beat the mark. A mark of 12 with owned
    // levels 5 and 9 also stays 12, so losing a piece does not lower progress.
    int highest = INT_MIN;
    for (const rec::Item& piece : d.equiplist())
        if (piece.has_equip()) highest = std::max(highest, piece.equip().level());
    if (highest <= d.tasktypevalue(kEquipLevelMark)) return false;
    d.set_tasktypevalue(kEquipLevelMark, highest);
    return true;
}

}  // namespace

TaskDataConfig& TaskDataConfig::GetIns() {
    std::unique_ptr<TaskDataConfig>& slot = Slot();
    if (!slot) {
        std::shared_ptr<const rec::TaskDataConfig> table =
            ResLoader::GetData<rec::TaskDataConfig>(ResLoader::ConfigPack, ResLoader::ConfigGroup, ResLoader::TaskConfig);
        if (!table) {
            engine::LogError("TaskConfig: the task table is missing; no achievements are known");
            table = std::make_shared<rec::TaskDataConfig>();
        }
        slot.reset(new TaskDataConfig(std::move(table)));
        // A table built after sign-in is fitted to the loaded record at once; one built earlier
        // waits for LoadPrefileData to call Init.
        if (PrefileData::IsLoaded()) slot->Init();
    }
    return *slot;
}

void TaskDataConfig::SetTable(rec::TaskDataConfig table) {
    // The old object goes away together with its m_curr, so references and table pointers obtained
    // before this call end here.
    Slot().reset(new TaskDataConfig(std::make_shared<const rec::TaskDataConfig>(std::move(table))));
    if (PrefileData::IsLoaded()) Slot()->Init();
}

void TaskDataConfig::Reset() { Slot().reset(); }

void TaskDataConfig::SetGoToPageHook(PageHook hook) { Hook() = std::move(hook); }

void TaskDataConfig::Init() {
    // Positions collected for the previous list may not fit the new one, so the next report has to
    // rebuild them.
    m_curr.clear();
    m_hasCurr = false;
    if (!PrefileData::IsLoaded()) return;
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    OnInitState(d);
    LoadAchievementData(d);
}

void TaskDataConfig::OnInitState(rec::PrefileData& d) {
    // A shorter list (an older or damaged record) is padded as well, so every kind has its entry.
    bool changed = false;
    while (d.tasktypevalue_size() < PrefileData::TaskTypeCount) {
        d.add_tasktypevalue(0);
        changed = true;
    }
    while (d.taskboxstate_size() < kTaskBoxCount) {
        d.add_taskboxstate(0);
        changed = true;
    }
    if (changed) PrefileData::GetIns()->SavePrefile();
}

void TaskDataConfig::LoadAchievementData(rec::PrefileData& d) {
    // Saved progress follows its achievement by ID, so a configuration that reorders or inserts
    // achievements keeps every claim where it belongs. Saved entries of achievements no longer
    // configured are dropped; a repeated ID takes the saved entries of that ID in turn.
    const auto& saved = d.achievementdatalist();
    std::vector<bool> used(static_cast<size_t>(saved.size()), false);
    google::protobuf::RepeatedPtrField<rec::AchievementData> merged;
    for (const rec::AchievementData& cfg : m_table->achievements()) {
        // Each entry starts as a copy of the configuration, and only the progress and the claimed
        // flag come from the saved one. A changed target or reward therefore takes effect on
        // existing records.
        rec::AchievementData* a = merged.Add();
        *a = cfg;
        for (int j = 0; j < saved.size(); ++j) {
            // With two saved and two configured entries of ID 7, the first feeds the first and the
            // second feeds the second, because used bars a second match.
            if (used[static_cast<size_t>(j)] || saved.Get(j).id() != cfg.id()) continue;
            used[static_cast<size_t>(j)] = true;
            AchievementData::SetCompleteCount(*a, saved.Get(j).completecount());
            a->set_isgetreward(saved.Get(j).isgetreward());
            break;
        }
    }
    // The reference saved names this same list, so the swap must follow the last read of it. The
    // old entries are destroyed with merged at the end, which ends earlier pointers to them.
    d.mutable_achievementdatalist()->Swap(&merged);
    PrefileData::GetIns()->SavePrefile();
}

rec::AchievementData* TaskDataConfig::GetAchievementDataByID(int id) {
    if (!PrefileData::IsLoaded()) return nullptr;
    for (rec::AchievementData& a : *PrefileData::GetIns()->Data().mutable_achievementdatalist())
        if (a.id() == id) return &a;
    return nullptr;
}

// A prerequisite of 0 means none. Otherwise completing the earlier achievement is not enough: its
// reward must be claimed, and an ID that is not in the list keeps this one locked.
bool TaskDataConfig::PrerequisiteMet(const rec::AchievementData& a) {
    if (a.preachievementid() == 0) return true;
    const rec::AchievementData* pre = GetAchievementDataByID(a.preachievementid());
    return pre && pre->isgetreward();
}

// Overwrites progress with the current value instead of adding to it, so refreshing twice counts
// nothing twice. A kind that is not handled keeps its stored progress.
void TaskDataConfig::RefreshProgress(rec::AchievementData& a, rec::PrefileData& d) {
    auto kind = static_cast<TaskType>(a.tasktype());
    if (IsCounterKind(kind)) {
        AchievementData::SetCompleteCount(a, Counter(d, kind));
        return;
    }
    switch (kind) {
        // taskTargetId numbers the chapter from 1.
        case TaskType::PassChapterBy10Level:
            // Target 1 reads chapter index 0; a target of 0 becomes index -1, for which
            // GetLevelData answers 0.
            AchievementData::SetCompleteCount(a, PrefileData::GetIns()->GetLevelData(0, a.tasktargetid() - 1));
            break;
        case TaskType::PassHardChapterBy10Level:
            AchievementData::SetCompleteCount(a, PrefileData::GetIns()->GetLevelData(1, a.tasktargetid() - 1));
            break;
        case TaskType::EquipPlusLevel:
            // Raised here as well, so a higher equipment level counts even when no report
            // announced it.
            RaiseEquipLevelMark(d);
            AchievementData::SetCompleteCount(a, CounterAt(d, kEquipLevelMark));
            break;
        case TaskType::PlayerLevel: AchievementData::SetCompleteCount(a, d.level()); break;
        default: break;
    }
}

std::vector<rec::AchievementData*> TaskDataConfig::GetCurrAchievementDataList() {
    m_curr.clear();
    m_hasCurr = true;
    if (!PrefileData::IsLoaded()) return {};
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    auto& list = *d.mutable_achievementdatalist();
    std::vector<int> complete;
    std::vector<int> open;
    for (int i = 0; i < list.size(); ++i) {
        rec::AchievementData& a = *list.Mutable(i);
        if (a.isgetreward() || !PrerequisiteMet(a)) continue;
        // Must come before the completeness test, which would otherwise sort by outdated progress.
        RefreshProgress(a, d);
        (AchievementData::IsComplete(a) ? complete : open).push_back(i);
    }
    // Complete achievements come first, each group in list order: 0 open, 2 complete and 5 open
    // give 2, 0, 5.
    m_curr = std::move(complete);
    m_curr.insert(m_curr.end(), open.begin(), open.end());
    std::vector<rec::AchievementData*> out;
    // These pointers lead into the record's list and end when LoadAchievementData next replaces
    // it, so they should be fetched again after Init.
    for (int i : m_curr) out.push_back(list.Mutable(i));
    return out;
}

void TaskDataConfig::SetTriggerAchievementTask(TaskType type, int targetID, int num) {
    if (!PrefileData::IsLoaded()) return;
    rec::PrefileData& d = PrefileData::GetIns()->Data();
    // The stored values move on every report, whether or not an achievement of the kind is shown
    // now: the next achievement of a chain starts from everything gained so far, and each report
    // counts once however many achievements of the kind are shown.
    bool changed = IsCounterKind(type) ? AddToCounter(d, type, num)
                                       : type == TaskType::EquipPlusLevel && RaiseEquipLevelMark(d);
    // Until the first build after Init, m_curr is empty and the loop below would find nothing.
    if (!m_hasCurr) GetCurrAchievementDataList();

    bool matched = false;
    auto& list = *d.mutable_achievementdatalist();
    for (int i : m_curr) {
        if (i >= list.size()) continue;  // the record's list changed since the build
        rec::AchievementData& a = *list.Mutable(i);
        if (a.tasktype() != static_cast<int>(type)) continue;
        // A targetID of 0 in the report fits each target, and an achievement with target 0 takes
        // each report: targetID 3 reaches targets 3 and 0, but not 2.
        if (targetID != 0 && a.tasktargetid() != targetID && a.tasktargetid() != 0) continue;
        // The record may have changed since m_curr was built, so completion and prerequisite are
        // tested again.
        if (AchievementData::IsComplete(a) || !PrerequisiteMet(a)) continue;
        RefreshProgress(a, d);
        matched = true;
    }
    // A moved counter is saved even when no shown achievement matched; the event is sent only for
    // a match.
    if (matched || changed) PrefileData::GetIns()->SavePrefile();
    if (matched) GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<TaskChangeEvent>(TaskMode::Achievement));
}

int TaskDataConfig::GoToTaskPage(int taskType) {
    switch (taskType) {
        case 3:
        case 13:
        case 14:
        case 15: return 1;
        case 4:
        case 10:
        case 12: return 4;
        // Kinds from 2 to 17 without a case above share page 2, and anything else has no page: 13
        // gives 1, 10 gives 4, 5 gives 2, 18 gives -1.
        default: return taskType >= 2 && taskType <= 17 ? 2 : -1;
    }
}

void TaskDataConfig::GoToTask(int taskType) {
    int page = GoToTaskPage(taskType);
    // Does nothing until SetGoToPageHook has stored a hook, because calling an empty one would
    // fail.
    if (page >= 0 && Hook()) Hook()(page);
}

const rec::TaskDalayReward* TaskDataConfig::GetTaskDalayReward(int index) const {
    if (index < 0 || index >= m_table->taskdalayrewards_size()) return nullptr;
    return &m_table->taskdalayrewards(index);
}

std::vector<rec::TaskData*> TaskDataConfig::GetRandomTaskDataList() {
    if (!PrefileData::IsLoaded()) return {};
    std::vector<rec::TaskData*> ready, open, claimed;
    for (rec::TaskData& t : *PrefileData::GetIns()->Data().mutable_taskdatalist()) {
        // The claimed flag is tested first, so a task that is both complete and claimed goes to
        // the end, behind the unfinished ones, and not to the front.
        if (t.isgetreward())
            claimed.push_back(&t);
        else
            (TaskData::IsComplete(t) ? ready : open).push_back(&t);
    }
    ready.insert(ready.end(), open.begin(), open.end());
    ready.insert(ready.end(), claimed.begin(), claimed.end());
    return ready;
}

int TaskDataConfig::GetDailyTaskCompletNum() const {
    if (!PrefileData::IsLoaded()) return 0;
    const auto& list = PrefileData::GetIns()->Data().taskdatalist();
    // Claimed tasks are counted too, since only progress against the target is tested.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const rec::TaskData& t) { return TaskData::IsComplete(t); }));
}

}  // namespace game
