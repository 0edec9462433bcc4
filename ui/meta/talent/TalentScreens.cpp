/*
 * Makes the talent components known by name, adds the two popups to the screen table and hands the
 * page builder to the lobby pager. No widget is built here: the table and the pager receive
 * functions to run later.
 */
#include "ui/meta/talent/TalentScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/talent/TalentTemplates.h"
#include "ui/meta/talent/UIRuneItem.h"
#include "ui/meta/talent/UITalentBoard.h"
#include "ui/meta/talent/UITalentDes.h"
#include "ui/meta/talent/UITalentInfo.h"
#include "ui/meta/talent/UITalentItem.h"
#include "ui/meta/talent/UITalentLevelUpInfo.h"

namespace game {

void TalentScreens::Register(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UITalentBoard>("UITalentBoard");
    ComponentRegistry::Register<UITalentItem>("UITalentItem");
    ComponentRegistry::Register<UIRuneItem>("UIRuneItem");
    ComponentRegistry::Register<UITalentDes>("UITalentDes");
    ComponentRegistry::Register<UITalentInfo>("UITalentInfo");
    ComponentRegistry::Register<UITalentLevelUpInfo>("UITalentLevelUpInfo");
    // TalentInfo() only returns a factory; the popup's widgets are made when that factory is run
    // with a parent.
    UIScreenTable::Put(table, UIScreenEntry{UIType::UITalentInfo, false, TalentTemplates::TalentInfo()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UITalentLevelUpInfo, false, TalentTemplates::TalentLevelUpInfo()});
}

// Passes the address of Page, which adds the board to whatever page object it is called with.
void TalentScreens::RegisterBoard() { LobbyPages::SetBoard(ScrollPage::Talent, &TalentTemplates::Page); }

}  // namespace game
