#pragma once
// The settings popup's screen template, and the filler that puts it into a scene's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the settings components by name and puts UISetting (made anew at each opening) into
// the table.
void RegisterSettingsScreens(std::vector<UIScreenEntry>& table);

class SettingsScreens {
public:
    static UITemplate Setting();
};

}  // namespace game
