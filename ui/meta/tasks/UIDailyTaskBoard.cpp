/*
 * Shows the day's tasks as rows and the state of the three chests. SetDailyTaskBoard redraws the
 * rows and then calls SetBoxState, which refreshes completenum and from it the bar, the text and
 * the chest pictures. BoxState reads that cached count, so SetBoxState has to run before a chest
 * is tapped.
 */
#include "ui/meta/tasks/UIDailyTaskBoard.h"

#include "data/record/PrefileData.h"
#include "data/record/TaskDataConfig.h"
#include "data/texts/TextData.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/tasks/TaskRows.h"
#include "ui/meta/tasks/UITaskItem.h"
#include "ui/meta/tasks/UITaskReward.h"

namespace game {
namespace {

// A state missing from the record counts as unclaimed.
int ChestState(int index) {
    if (!PrefileData::IsLoaded()) return 0;
    const auto& states = PrefileData::GetIns()->Data().taskboxstate();
    return index >= 0 && index < states.size() ? states.Get(index) : 0;
}

// A chest without a record needs 0, which BoxState treats as locked.
int Needed(int index) {
    const rec::TaskDalayReward* box = TaskDataConfig::GetIns().GetTaskDalayReward(index);
    return box ? box->cleartacknumber() : 0;
}

}  // namespace

void UIDailyTaskBoard::SetDailyTaskBoard() {
    const std::vector<rec::TaskData*> list = TaskDataConfig::GetIns().GetRandomTaskDataList();
    const std::vector<UITaskItem*> rows = TaskRows::Show(m_rows, taskitem, rowparent, list.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && list[i]) rows[i]->SetDailyTaskItemInfo(*list[i]);
    SetBoxState();
}

int UIDailyTaskBoard::BoxState(int index) const {
    const int need = Needed(index);
    if (need <= 0 || completenum < need) return 0;  // a chest without a requirement never opens
    return ChestState(index) == 1 ? 2 : 1;
}

void UIDailyTaskBoard::SetBoxState() {
    completenum = TaskDataConfig::GetIns().GetDailyTaskCompletNum();
    // The bar is measured against the last chest's requirement and capped at 1: with 6 needed, 3
    // complete gives 0.5 and 8 gives 1.
    const int last = Needed(kChests - 1);
    if (engine::RectTransform* b = bar.Get())
        b->transform().SetLocalScale(
            {last > 0 ? std::min(1.0f, static_cast<float>(completenum) / static_cast<float>(last)) : 0.0f, 1, 1});
    MetaWidgets::SetText(completetext, TextData::Fill(TextData::GetIns().GetText(kCompleteText),
                                                      {{"%s", ":" + std::to_string(completenum)}}));
    for (int d = 0; d < kChests; ++d) {
        engine::UIImage* box = boxitems[static_cast<size_t>(d)].Get();
        const int state = BoxState(d);
        // A claimed chest keeps the claimed picture even when BoxState gives 0 because the count
        // is below its requirement.
        const size_t sprite = state == 1 ? 1 : (ChestState(d) == 1 ? 2 : 0);
        if (box && sprite < boxsprites.size()) box->SetSprite(boxsprites[sprite]);
    }
}

void UIDailyTaskBoard::OnClickBox(int index) {
    if (UITaskReward* popup = MetaWidgets::Open<UITaskReward>(UIAddType::Push)) popup->SetTaskRewardInfo(index, BoxState(index));
}

}  // namespace game
