/*
 * Redraws the achievement rows from the current list: TaskRows::Show supplies the rows, and each
 * is filled from the record at the same index and then given its red point.
 */
#include "ui/meta/tasks/UIAchievementTaskBoard.h"

#include "data/record/TaskDataConfig.h"
#include "ui/meta/tasks/TaskRows.h"
#include "ui/meta/tasks/UITaskItem.h"

namespace game {

void UIAchievementTaskBoard::SetAchievementTaskBoard() {
    const std::vector<rec::AchievementData*> list = TaskDataConfig::GetIns().GetCurrAchievementDataList();
    const std::vector<UITaskItem*> rows = TaskRows::Show(m_rows, taskitem, rowparent, list.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        UITaskItem* row = rows[i];
        if (!row || !list[i]) continue;
        row->SetAchievementItemInfo(*list[i]);
        row->SetRedPoint();
    }
}

}  // namespace game
