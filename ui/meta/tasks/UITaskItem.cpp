/*
 * Fills one task row and carries out its claim. A row shows either an achievement or a daily task:
 * it keeps that record's id, sets the other id to 0, and looks the record up again when it is
 * needed. A claim runs from OnClickRewardBtn through an action to Claimed, with the button
 * disabled and the lobby header held meanwhile. An achievement row then shrinks and posts a change
 * that makes the page redraw its lists, while a daily row stays and shows itself as claimed.
 */
#include "ui/meta/tasks/UITaskItem.h"

#include <memory>

#include "core/GameMain.h"
#include "data/claims/AchievementRewardAction.h"
#include "data/claims/TaskRewardAction.h"
#include "data/record/AchievementData.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskChangeEvent.h"
#include "data/record/TaskData.h"
#include "data/record/TaskDataConfig.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "engine/tween/Tween.h"
#include "ui/meta/dispatch/RewardRow.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {
namespace {

// What a row needs of the two record kinds.
struct Rules {
    // Overloads on the record type let the one Fill template serve both kinds; each call is
    // resolved at compile time.
    static std::string Des(const rec::AchievementData& a) { return AchievementData::DesStr(a); }
    static std::string Des(const rec::TaskData& t) { return TaskData::DesStr(t); }
    static ItemList Rewards(const rec::AchievementData& a) { return AchievementData::RewardItemDataList(a); }
    static ItemList Rewards(const rec::TaskData& t) { return TaskData::RewardItemDataList(t); }
};

}  // namespace

rec::AchievementData* UITaskItem::GetItemTaskData() const {
    return m_achievementId ? TaskDataConfig::GetIns().GetAchievementDataByID(m_achievementId) : nullptr;
}

rec::TaskData* UITaskItem::GetDailyTask() const {
    if (!m_taskId || !PrefileData::IsLoaded()) return nullptr;
    // The returned pointer leads into the loaded record's own list, so callers use it at once and
    // keep only the id.
    for (rec::TaskData& t : *PrefileData::GetIns()->Data().mutable_taskdatalist())
        if (t.id() == m_taskId) return &t;
    return nullptr;
}

template <class Record>
void UITaskItem::Fill(const Record& record, const char* buttonPrefix) {
    // Undoes the shrink that a claim may have left on a reused row.
    transform().SetLocalScale({1, 1, 1});
    m_tasktype = record.tasktype();
    MetaWidgets::SetText(nametext, "");
    const int n = record.completecount(), t = record.tasktargetcount();
    // Progress 3 of 5 adds (3/5) to the description and gives the bar a scale of 0.6. A target of
    // 0 gives a full bar, in line with the completeness test below.
    MetaWidgets::SetText(destext, Rules::Des(record) + "(" + std::to_string(n) + "/" + std::to_string(t) + ")");
    if (engine::RectTransform* b = bar.Get())
        b->transform().SetLocalScale({t > 0 ? static_cast<float>(n) / static_cast<float>(t) : 1.0f, 1, 1});

    RewardRow::Fill(m_cells, Rules::Rewards(record), rewardcontent, kCellScale);

    const bool complete = n >= t;
    // The id goes into the button names, such as DailyRewardButton7 for daily task 7.
    const std::string id = std::to_string(record.id());
    if (engine::Button* go = gotobtn.Get()) {
        go->gameObject().SetActive(!complete);
        go->gameObject().SetName(std::string(buttonPrefix) + "GoToButton" + id);
    }
    if (engine::Button* claim = rewardbtn.Get()) {
        claim->gameObject().SetActive(complete);
        claim->gameObject().SetName(std::string(buttonPrefix) + "RewardButton" + id);
        claim->SetInteractable(!record.isgetreward());
    }
    if (engine::Text* caption = rewardcaption.Get()) {
        caption->SetText(TextData::GetIns().GetText(record.isgetreward() ? kClaimedText : kClaimText));
        MetaWidgets::ApplyFont(*caption, record.isgetreward() ? MetaWidgets::kUnusableFont : MetaWidgets::kUsableFont);
    }
}

void UITaskItem::SetAchievementItemInfo(const rec::AchievementData& achievement) {
    m_achievementId = achievement.id();
    m_taskId = 0;
    Fill(achievement, "Achievement");
}

void UITaskItem::SetDailyTaskItemInfo(const rec::TaskData& task) {
    m_taskId = task.id();
    m_achievementId = 0;
    Fill(task, "Daily");
}

void UITaskItem::OnClickGoToBtn() { TaskDataConfig::GetIns().GoToTask(m_tasktype); }

void UITaskItem::OnClickRewardBtn() {
    if (!MetaWidgets::Usable(rewardbtn)) return;
    engine::Ref<UITaskItem> self(this);
    engine::Ref<engine::SceneObject> caller(&gameObject());
    // At most one of the two branches finds a record, because at least one id is 0. Completeness
    // is checked again here, since the record may have changed after the row was drawn.
    if (const rec::AchievementData* a = GetItemTaskData(); a && AchievementData::IsComplete(*a) && !a->isgetreward()) {
        // Disabled before the action starts, so a second tap cannot send the same claim twice.
        if (engine::Button* b = rewardbtn.Get()) b->SetInteractable(false);
        UIMain::SetRefresh(false);
        DataActionManager::GetIns().AddAction(std::make_shared<AchievementRewardAction>(a, caller, [self](DataAction& done) {
            if (UITaskItem* row = self.Get()) row->OnAchievementReard(done);
        }));
    }
    if (const rec::TaskData* t = GetDailyTask(); t && TaskData::IsComplete(*t) && !t->isgetreward()) {
        if (engine::Button* b = rewardbtn.Get()) b->SetInteractable(false);
        UIMain::SetRefresh(false);
        DataActionManager::GetIns().AddAction(std::make_shared<TaskRewardAction>(t, caller, [self](DataAction& done) {
            if (UITaskItem* row = self.Get()) row->OnTaskReard(done);
        }));
    }
}

void UITaskItem::Claimed(DataAction& done, bool shrink) {
    // The header follows the currencies again whether or not something was granted, so a claim
    // that granted nothing never leaves it frozen.
    UIMain::SetRefresh(true);
    if (!done.reslt) {
        // Nothing was granted: redrawing from the record enables the button that the tap disabled,
        // as long as the reward is still unclaimed.
        if (const rec::AchievementData* a = GetItemTaskData()) SetAchievementItemInfo(*a);
        if (const rec::TaskData* t = GetDailyTask()) SetDailyTaskItemInfo(*t);
        return;
    }
    // Only a daily row is redrawn after a success, which switches its button to the claimed state;
    // an achievement row is about to shrink away.
    if (const rec::TaskData* t = GetDailyTask()) SetDailyTaskItemInfo(*t);
    const ItemList* granted = nullptr;
    if (auto* a = dynamic_cast<AchievementRewardAction*>(&done)) granted = &a->itemlist;
    if (auto* t = dynamic_cast<TaskRewardAction*>(&done)) granted = &t->itemlist;
    if (engine::Button* b = rewardbtn.Get(); b && granted && !granted->empty())
        UIRewardAnimation::Create(*granted, b->transform().position(), false);
    if (!shrink) return;
    if (!gameObject().activeInHierarchy()) return;
    engine::Ref<UITaskItem> self(this);
    // The tween can outlast the row, so its end handler goes through a Ref, and EndingAni runs
    // only if the row still exists.
    engine::Tween::Scale(transform(), 0, scaleTime).SetUpdate(true).OnComplete([self] {
        if (UITaskItem* row = self.Get()) row->EndingAni();
    });
}

void UITaskItem::OnAchievementReard(DataAction& done) {
    if (dynamic_cast<AchievementRewardAction*>(&done)) Claimed(done, true);
}

void UITaskItem::OnTaskReard(DataAction& done) {
    if (dynamic_cast<TaskRewardAction*>(&done)) Claimed(done, false);
}

void UITaskItem::EndingAni() {
    // Back to full size before hiding, as the row can be shown again for another record.
    transform().SetLocalScale({1, 1, 1});
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<TaskChangeEvent>(TaskMode::Achievement));
    gameObject().SetActive(false);
}

void UITaskItem::SetRedPoint() {
    m_redpointitem = MetaRedPoint::Ensure(m_redpointitem, redpointpos, {RedPointType::AchievementTask},
                                          engine::Ref<engine::SceneObject>(&gameObject()));
}

}  // namespace game
