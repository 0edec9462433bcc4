/*
 * Runs the tasks page: switches its three tabs and keeps their boards and red points current.
 * While enabled, the page listens for TaskChange events and installs the hook through which task
 * rows turn the lobby pager; OnDisable takes both away again. The task lists are filled on
 * enabling, on ResetInfo and on achievement changes, even when their tab is hidden, so switching
 * tabs only changes visibility and colours.
 */
#include "ui/meta/tasks/UIMissionBoard.h"

#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/inventory/RedPointManager.h"
#include "data/record/PrefileData.h"
#include "data/record/TaskChangeEvent.h"
#include "data/record/TaskDataConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/kit/MetaRedPoint.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/tasks/UIAchievementTaskBoard.h"
#include "ui/meta/tasks/UIDailyTaskBoard.h"

namespace game {
namespace {

const engine::Color kUnselectedCaption = UISkin::kSoftText;

}  // namespace

void UIMissionBoard::Start() {
    // The page stays dark until the first chapter's tenth map is cleared.
    if (PrefileData::IsLoaded() && !PrefileData::GetIns()->TaskIsUnLock()) {
        gameObject().SetActive(false);
        return;
    }
    SetRedPoint();
    OnClickTaskBtn(Dispatch);
}

void UIMissionBoard::OnEnable() {
    engine::Ref<UIMissionBoard> self(this);
    // The listener is registered under this game object, which is also what OnDisable uses to
    // remove it.
    GameMain::GetIns().GetGameEventSystem().AddListener(GameEvent::TaskChange, &gameObject(), [self](EventData& ev) {
        if (UIMissionBoard* b = self.Get()) b->OnTaskChange(ev);
    }, kListenerPriority);
    // The pager is found through the page's parents: the page lives in the pager's content.
    engine::Ref<ScrollPage> pager(gameObject().GetComponentInParent<ScrollPage>());
    TaskDataConfig::SetGoToPageHook([pager](int page) {
        const UIManager* ui = UIManager::Ins.Get();
        ScrollPage* scroller = pager.Get();
        // The pager turns only while the lobby's main screen is on top, so a go-to made under
        // another screen does nothing. The Ref covers a pager that is already gone.
        if (scroller && ui && ui->GetTopUIRes().uitype == UIType::UIMain) scroller->OnPageBtn(page);
    });
    // Catches up on changes that came while the page was disabled and not listening.
    RedrawTaskLists();
    RefreshRedPoints();
}

void UIMissionBoard::OnDisable() {
    GameMain::GetIns().GetGameEventSystem().RemoveListener(GameEvent::TaskChange, &gameObject());
    // Clears the hook so that a go-to cannot turn the pager while the tasks page is off.
    TaskDataConfig::SetGoToPageHook(nullptr);
}

void UIMissionBoard::ResetInfo() {
    RedrawDispatch();
    RedrawTaskLists();
    RefreshRedPoints();
}

void UIMissionBoard::RedrawDispatch() {
    // A hidden dispatch board redraws itself when it is shown; asking the service now would be wasted.
    if (UIDispatchTaskBoard* d = dispatchboard.Get(); d && d->gameObject().activeInHierarchy()) d->SetDispatchTaskBoard();
}

void UIMissionBoard::RedrawTaskLists() {
    if (UIAchievementTaskBoard* a = achievementboard.Get()) a->SetAchievementTaskBoard();
    if (UIDailyTaskBoard* d = dailyboard.Get()) d->SetDailyTaskBoard();
}

void UIMissionBoard::OnTaskChange(EventData& ev) {
    auto* change = dynamic_cast<TaskChangeEvent*>(&ev);
    if (!change) return;
    // Dispatch changes leave the two task lists as they are.
    if (change->taskMode == TaskMode::Dispatch) {
        RedrawDispatch();
        return;
    }
    // UITaskReward also sends Achievement after a chest claim, so the redraw below has to cover
    // the daily board and its chests as well.
    if (change->taskMode != TaskMode::Achievement) return;
    RedrawTaskLists();
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::AchievementTask);
}

void UIMissionBoard::OnClickTaskBtn(int index) {
    m_tab = index;
    // One index selects the board, the button and the caption alike, so the three lists must keep
    // the same tab order.
    for (size_t i = 0; i < boards.size(); ++i) MetaWidgets::Show(boards[i], static_cast<int>(i) == index);
    for (size_t i = 0; i < btnlists.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (engine::Button* b = btnlists[i].Get())
            if (auto* image = b->gameObject().GetComponent<engine::UIImage>())
                image->SetColor(selected ? MetaWidgets::kAccent : MetaWidgets::kMuted);
        if (i < btncaptions.size())
            if (engine::Text* t = btncaptions[i].Get()) t->SetColor(selected ? UISkin::kDarkText : kUnselectedCaption);
    }
}

UIDispatchTaskBoard* UIMissionBoard::GetUIDispatecTash() const { return dispatchboard.Get(); }

void UIMissionBoard::SetRedPoint() {
    engine::Ref<engine::SceneObject> page(&gameObject());
    m_dispatchredpointitem =
        MetaRedPoint::Ensure(m_dispatchredpointitem, dispatchredpointpos, {RedPointType::DispatchTask}, page);
    m_achievementredpointitem =
        MetaRedPoint::Ensure(m_achievementredpointitem, achievementredpointpos, {RedPointType::AchievementTask}, page);
}

void UIMissionBoard::RefreshRedPoints() {
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::DispatchTask);
    RedPointManager::GetIns().RefreshRedPointState(RedPointType::AchievementTask);
}

}  // namespace game
