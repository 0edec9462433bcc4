#pragma once
// One row of the achievement board or of the daily-task board: the description with the
// progress, the bar, the reward cells, and a go-to button (to the lobby page where the task is
// done) or a claim button. A claimed achievement's row shrinks away and the board is rebuilt. The
// record is kept by id and looked up again in the loaded record when used.
#include "TaskDataConfig.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class DataAction;

class UITaskItem : public engine::Component, public RedPointCell {
public:
    static constexpr int kClaimText = 14005;
    static constexpr int kClaimedText = 14023;
    static constexpr float kCellScale = 0.6f;

    // --- Set by the template ---
    engine::Ref<engine::Text> nametext, destext;
    engine::Ref<engine::RectTransform> bar;  // drawn by its x scale
    engine::Ref<engine::Button> gotobtn, rewardbtn;
    engine::Ref<engine::Text> rewardcaption;
    engine::Ref<engine::RectTransform> rewardcontent, redpointpos;
    float scaleTime = 0.3f;

    void SetAchievementItemInfo(const rec::AchievementData& achievement);
    void SetDailyTaskItemInfo(const rec::TaskData& task);
    void OnClickGoToBtn();
    void OnClickRewardBtn();
    void OnAchievementReard(DataAction& done);
    void OnTaskReard(DataAction& done);
    void SetRedPoint();

    // The row's records in the loaded record; null when it shows none or they are gone.
    rec::AchievementData* GetItemTaskData() const;
    rec::TaskData* GetDailyTask() const;
    const rec::AchievementData* RedPointAchievement() const override { return GetItemTaskData(); }
    int tasktype() const { return m_tasktype; }

private:
    template <class Record>
    void Fill(const Record& record, const char* buttonPrefix);
    void Claimed(DataAction& done, bool shrink);
    void EndingAni();

    int m_achievementId = 0;  // 0: not an achievement row
    int m_taskId = 0;         // 0: not a daily-task row
    int m_tasktype = 0;
    RewardCellPool m_cells;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
