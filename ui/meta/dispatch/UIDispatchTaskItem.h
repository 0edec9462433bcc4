#pragma once
// One row of the dispatch board: a saved dispatch task's name and description, its run or
// cool-down bar (590 units at full), the time text, its reward cells and its start or claim
// button. The row keeps its own copy of the server time, advanced by the frame time, redraws its
// bars every second and its rewards every five seconds. The task is kept by id and looked up in
// the loaded record whenever it is drawn, so a reloaded record never leaves the row dangling.
#include <vector>

#include "DispatchTask.pb.h"
#include "data/inventory/RedPointCell.h"
#include "data/inventory/RedPointItem.h"
#include "data/record/DateTime.h"
#include "data/record/Item.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class DataAction;

class UIDispatchTaskItem : public engine::Component, public RedPointCell {
public:
    static constexpr float kBarWidth = 590;
    static constexpr float kCellScale = 0.6f;
    static constexpr int kNotFinishedText = 10040;
    static constexpr int kCoolingText = 17195;
    static constexpr int kRunningCooldownTaskText = 17273;
    static constexpr int kRunningAccumulatingTaskText = 17191;
    static constexpr int kRunTimeText = 17196;
    static constexpr int kNetworkErrorText = 10031;

    // --- Set by the template ---
    engine::Ref<engine::Text> nametext, destext, cdtimetext;
    engine::Ref<engine::RectTransform> addbar, cdbar, rewardcontent, redpointpos;
    engine::Ref<engine::Button> startbtn, rewardbtn;
    engine::Ref<engine::Text> startcaption, rewardcaption;

    // Draws the row for the task at that time (below the time the row counts on from).
    void SetInfo(const rec::DispatchTask& task, DateTime time);
    // Forgets the last fill (the next draw restarts the timer) and makes the red point once.
    void SetRedPoint();
    void OnClickStartBtn();
    void OnStartBtn(DataAction& done);
    void OnClickRewardBtn();
    void OnRewardBtn(DataAction& done);
    void SetPlayAddNumState(bool state) { m_isPlayAddNum = state; }
    // The saved task, or null when the record no longer holds it.
    rec::DispatchTask* GetDispatchTask() const;
    const rec::DispatchTask* RedPointDispatchTask() const override { return GetDispatchTask(); }

    // --- What the row shows (tests and the board) ---
    DateTime CurrentTime() const { return m_currentTime; }
    float LastFill() const { return m_oldfill; }
    int TaskId() const { return m_taskId; }

private:
    // The bar's fill 0..1 with the elapsed and total seconds it stands for, at a time.
    struct Progress {
        float fill = 0;
        long long elapsed = 0;
        long long total = 0;
    };
    Progress Measure(const rec::DispatchTask& task, DateTime at) const;
    // Bars and time text (no buttons); answers the fill drawn.
    float DrawBars(const rec::DispatchTask& task, DateTime at);
    void DrawButtons(const rec::DispatchTask& task, float fill);
    void DrawRewards(const rec::DispatchTask& task, float fill);
    void SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& caption, bool on);
    void RestartTimer();
    void HideRedPoint();
    void ShowNotFinished();
    void ShowNoServerTime();
    engine::Task RowTimer();
    engine::Task RedPointRoutine();

    int m_taskId = 0;
    DateTime m_currentTime;
    float m_secondCarry = 0;  // frame time not yet added to m_currentTime
    bool m_isPlayAddNum = false;
    float m_oldfill = -1;
    engine::TaskHandle m_timer;
    RewardCellPool m_cells;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game
