#pragma once
// The composing screen and its warning: their templates, and the filler that puts them and the
// result screens into a scene's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and puts the composing screen, its warning, the result screen,
// the failure notice and the retry popup (each made anew at its opening) into the table.
void RegisterComposeScreens(std::vector<UIScreenEntry>& table);

class ComposeScreens {
public:
    // Makes the five screens known by type to every scene's table (and to tools that list the
    // screens); called once at start-up.
    static void RegisterTemplates();

    static UITemplate EquipLevelUpQuality();
    static UITemplate EquipUpQualityTip();
};

}  // namespace game
