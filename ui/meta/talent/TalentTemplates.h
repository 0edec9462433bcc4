#pragma once
// The widget trees of the talent page, its cells and summary lines, the talent detail popup and
// the level-up result popup, in the lobby's skin.
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UITalentItem;

class TalentTemplates {
public:
    // The talent page's board on its page object: counts, the 3 x 3 cells ("TalentItem0" ..
    // "TalentItem8"), the level-up button "TalentLevelUpButton" and the summary.
    static void Page(engine::RectTransform& page);
    // A talent cell of side 190 under parent, named name.
    static UITalentItem& Cell(engine::Transform& parent, const char* name, engine::Vector2 pos);
    static UITemplate RuneCell();
    static UITemplate DesLine();
    // Screens: the detail popup ("RuneItem1".., "TalentChooseButton", "TalentInfoCloseButton")
    // and the result popup ("TalentLevelUpCloseButton").
    static UITemplate TalentInfo();
    static UITemplate TalentLevelUpInfo();
};

}  // namespace game
