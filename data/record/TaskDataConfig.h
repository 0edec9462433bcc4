#pragma once
// The achievement keeper and task table (asset "TaskConfig"), loaded on first use and kept.
// The progress record's achievementdataList is the live list: at every sign-in it is rebuilt
// from the configured achievements (configuration order and fields) with the saved progress and
// claim flag of the saved entry of the same ID. The keeper builds the list shown to the player
// and advances progress when the game reports it. Sixteen shared counters, one per progress
// kind, live in the record's taskTypeValue; the daily tasks and chests are kept as records.
//
// Pointers handed out point into the progress record: valid until its lists change or the
// record is loaded again.
#include <functional>
#include <memory>
#include <vector>

#include "TaskDataConfig.pb.h"
#include "data/record/TaskType.h"

namespace rec {
class PrefileData;
}

namespace game {

class TaskDataConfig {
public:
    // Loaded on first use; when a record is loaded, it is set up and merged at once.
    static TaskDataConfig& GetIns();
    const rec::TaskDataConfig& Config() const { return *m_table; }

    // At every sign-in: the counters and daily chest states when the record has none, then the
    // merge of the saved achievements (saves).
    void Init();

    // --- Achievements ---
    // The record's achievement with that ID, or null (also before a sign-in).
    rec::AchievementData* GetAchievementDataByID(int id);
    // Rebuilds the list shown to the player: unclaimed achievements whose prerequisite is
    // claimed, progress refreshed, complete ones first (otherwise in configured order). Saves
    // nothing. The list is kept for the reports below.
    std::vector<rec::AchievementData*> GetCurrAchievementDataList();
    // Reports progress of a kind (targetID 0: any target). A counting kind's counter rises by num
    // on every report, and the highest equipment level is kept on every report of its kind; the
    // record is saved when that changed something. The matching incomplete achievements of the
    // list last built take the new progress; when any matched, the record is saved and a
    // TaskChangeEvent (achievements) is queued.
    void SetTriggerAchievementTask(TaskType type, int targetID, int num);
    // The lobby page the go-to button of a kind leads to: 1 equipment, 4 shop, 2 chapters; -1
    // for kind 1 and values outside 2..17.
    static int GoToTaskPage(int taskType);
    // Hands the page of the kind to the lobby's hook (the lobby installs it while it is shown
    // and ignores it when it is not the screen on top); nothing without a page or a hook.
    void GoToTask(int taskType);
    using PageHook = std::function<void(int page)>;
    static void SetGoToPageHook(PageHook hook);

    // --- Daily tasks and chests (no flow draws daily tasks) ---
    // The chest at index, or null.
    const rec::TaskDalayReward* GetTaskDalayReward(int index) const;
    // The drawn tasks: complete and unclaimed first, then the other unclaimed, then the claimed.
    std::vector<rec::TaskData*> GetRandomTaskDataList();
    // Drawn tasks that are complete.
    int GetDailyTaskCompletNum() const;
    // Daily tasks take no progress.
    void SetTriggerDailyTask(TaskType, int, int) {}

    // --- Tests and tools ---
    // Replaces the table (set up and merged at once when a record is loaded).
    static void SetTable(rec::TaskDataConfig table);
    // Forgets the table; the next GetIns loads it again.
    static void Reset();

private:
    explicit TaskDataConfig(std::shared_ptr<const rec::TaskDataConfig> table) : m_table(std::move(table)) {}
    void OnInitState(rec::PrefileData& d);
    void LoadAchievementData(rec::PrefileData& d);
    // True when the prerequisite is none, or names an achievement that is claimed.
    bool PrerequisiteMet(const rec::AchievementData& a);
    // Takes the progress of a kind whose progress has a source; other kinds keep theirs.
    void RefreshProgress(rec::AchievementData& a, rec::PrefileData& d);

    std::shared_ptr<const rec::TaskDataConfig> m_table;
    // Positions in the record's achievementdataList of the list last built.
    std::vector<int> m_curr;
    bool m_hasCurr = false;
};

}  // namespace game
