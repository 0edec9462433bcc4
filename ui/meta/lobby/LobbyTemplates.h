#pragma once
// The widget tree of the lobby screen: the header, the five pages in their scroll view (the level
// page with its chapter card, and a titled page for each page whose board comes later), the page
// buttons and the centre base picture. Buttons carry stable object names for scripts:
// SettingButton, BuyPowerButton, TalentPageButton, EquipPageButton, LevelPageButton,
// TaskPageButton, ShopPageButton, LevelStartButton, ChooseLevelButton, NormalModeButton,
// HardModeButton, LevelRewardButton, EmailButton, IdleRewardButton, LevelBoxButton.
#include "ui/framework/UITemplate.h"

namespace game {

class LobbyTemplates {
public:
    static UITemplate Main();
};

}  // namespace game
