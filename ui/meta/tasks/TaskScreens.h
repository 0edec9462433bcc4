#pragma once
// Joins the tasks page and the daily chest popup to the lobby: the page's board in the lobby
// pager, the popup in the lobby's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"

namespace game {

class TaskScreens {
public:
    // Registers the components by name and puts UITaskBoxReward (made anew at its opening) into
    // the table.
    static void Register(std::vector<UIScreenEntry>& table);
    // Plugs the tasks board into the lobby's tasks page.
    static void RegisterBoard();
};

}  // namespace game
