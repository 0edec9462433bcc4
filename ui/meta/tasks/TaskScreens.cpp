/*
 * Makes the task and dispatch component types known by name, adds the reward popup to the screen
 * table and sets the lobby's task page. The work is split over two calls: Register handles the
 * names and the table, RegisterBoard only the lobby page.
 */
#include "ui/meta/tasks/TaskScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/meta/dispatch/UIDispatchTaskBoard.h"
#include "ui/meta/dispatch/UIDispatchTaskItem.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/tasks/TaskTemplates.h"
#include "ui/meta/tasks/UIAchievementTaskBoard.h"
#include "ui/meta/tasks/UIDailyTaskBoard.h"
#include "ui/meta/tasks/UIMissionBoard.h"
#include "ui/meta/tasks/UITaskItem.h"
#include "ui/meta/tasks/UITaskReward.h"

namespace game {

void TaskScreens::Register(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    // Each name is spelled exactly like its class, the dispatch board and its rows included.
    ComponentRegistry::Register<UIMissionBoard>("UIMissionBoard");
    ComponentRegistry::Register<UIAchievementTaskBoard>("UIAchievementTaskBoard");
    ComponentRegistry::Register<UIDailyTaskBoard>("UIDailyTaskBoard");
    ComponentRegistry::Register<UITaskItem>("UITaskItem");
    ComponentRegistry::Register<UITaskReward>("UITaskReward");
    ComponentRegistry::Register<UIDispatchTaskBoard>("UIDispatchTaskBoard");
    ComponentRegistry::Register<UIDispatchTaskItem>("UIDispatchTaskItem");
    // The reward template is produced right here, during registration.
    UIScreenTable::Put(table, UIScreenEntry{UIType::UITaskBoxReward, false, TaskTemplates::TaskReward()});
}

// Passes the function itself rather than its result, so no page is built by this call.
void TaskScreens::RegisterBoard() { LobbyPages::SetBoard(ScrollPage::Tasks, &TaskTemplates::Page); }

}  // namespace game
