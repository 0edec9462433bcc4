#pragma once
// Joins the talent page and its popups to the lobby: the page's board in the lobby pager, and the
// talent detail and level-up result popups in the lobby's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"

namespace game {

class TalentScreens {
public:
    // Registers the components by name and puts UITalentInfo and UITalentLevelUpInfo (each made
    // anew at its opening) into the table.
    static void Register(std::vector<UIScreenEntry>& table);
    // Plugs the talent board into the lobby's talent page.
    static void RegisterBoard();
};

}  // namespace game
