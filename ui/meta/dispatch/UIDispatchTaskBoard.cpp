/*
 * Draws the saved dispatch tasks as rows, timed by the server clock. Enabling the board queues a
 * time request; its callback leads to SetInfo, which sizes the row pool to the task list and then
 * places and fills each row.
 */
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"

#include <memory>

#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/PrefileData.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/DateTimeAction.h"

namespace game {

void UIDispatchTaskBoard::OnEnable() { SetDispatchTaskBoard(); }

void UIDispatchTaskBoard::SetDispatchTaskBoard() {
    engine::Ref<UIDispatchTaskBoard> self(this);
    DataActionManager::GetIns().AddAction(
        std::make_shared<DateTimeAction>(engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIDispatchTaskBoard* b = self.Get()) b->SetInfo(done);
        }));
}

void UIDispatchTaskBoard::SetInfo(DataAction& done) {
    if (!done.reslt || done.GetErrorType() != ErrorType::None || !PrefileData::IsLoaded()) return;
    DispatchTaskDataConfig::GetIns();  // reconciles the saved tasks with the table on first use
    // The pool is made on the first draw and kept while it holds rows, so later refreshes reuse
    // the row objects.
    if (m_rows.Count() == 0 && rowparent) m_rows = RowPool(taskitem, engine::Ref<engine::SceneObject>(&rowparent->gameObject()));
    auto& tasks = *PrefileData::GetIns()->Data().mutable_dispatchtasklist();
    const auto& rows = m_rows.Resize(tasks.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        engine::SceneObject* obj = rows[static_cast<size_t>(i)].Get();
        UIDispatchTaskItem* row = Row(i);
        if (!obj || !row) continue;
        obj->transform().SetLocalScale({1, 1, 1});
        // Row centres are 220 apart, starting half a row down: -110, -330, -550.
        obj->transform().SetLocalPosition({0, -kRowHeight * (static_cast<float>(i) + 0.5f), 0});
        row->SetPlayAddNumState(false);
        // Goes before SetInfo because it sets the row's remembered fill to -1, which makes SetInfo
        // restart the row's timer on the new time.
        row->SetRedPoint();
        row->SetInfo(tasks.Get(i), done.GetDateTimeValue());
    }
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
}

// Gives null for an index outside the pool, so the tutorial hooks also work on an empty board.
UIDispatchTaskItem* UIDispatchTaskBoard::Row(int i) const {
    if (i < 0 || i >= m_rows.Count()) return nullptr;
    engine::SceneObject* obj = m_rows.rows()[static_cast<size_t>(i)].Get();
    return obj ? obj->GetComponent<UIDispatchTaskItem>() : nullptr;
}

// The rect is returned even while the button is hidden, as it is during a running task.
engine::RectTransform* UIDispatchTaskBoard::GetStartBtnRect() const {
    const UIDispatchTaskItem* row = Row(0);
    engine::Button* b = row ? row->startbtn.Get() : nullptr;
    return b ? &engine::RectTransform::Of(b->gameObject()) : nullptr;
}

engine::RectTransform* UIDispatchTaskBoard::GetRewardBtnRect() const {
    const UIDispatchTaskItem* row = Row(0);
    engine::Button* b = row ? row->rewardbtn.Get() : nullptr;
    return b ? &engine::RectTransform::Of(b->gameObject()) : nullptr;
}

}  // namespace game
