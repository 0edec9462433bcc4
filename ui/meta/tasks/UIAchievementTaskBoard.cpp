#include "ui/meta/tasks/UIAchievementTaskBoard.h"

#include "data/record/TaskDataConfig.h"
#include "ui/meta/tasks/TaskRows.h"
#include "ui/meta/tasks/UITaskItem.h"

namespace game {

void UIAchievementTaskBoard::SetAchievementTaskBoard() {
    if (m_rows.Count() == 0 && rowparent) m_rows = RowPool(taskitem, engine::Ref<engine::SceneObject>(&rowparent->gameObject()));
    const std::vector<rec::AchievementData*> list = TaskDataConfig::GetIns().GetCurrAchievementDataList();
    const auto& rows = m_rows.Resize(static_cast<int>(list.size()));
    TaskRows::Fit(rowparent, m_rows.Count());
    for (size_t i = 0; i < rows.size(); ++i) {
        UITaskItem* row = TaskRows::Place(rows, i);
        if (!row || !list[i]) continue;
        row->SetAchievementItemInfo(*list[i]);
        row->SetRedPoint();
    }
}

}  // namespace game
