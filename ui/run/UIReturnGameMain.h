#pragma once
// The dialog that abandons the run: the snapshot is deleted and the lobby loads; the run's loot
// is not granted. Leaving the first run this way also ends the movement tutorial. It can open in
// the middle of a map, so the game holds still while it asks.
#include "ui/framework/UIBase.h"

namespace game {

class UIReturnGameMain : public UIBase {
public:
    void OnClickReturnGamemainBtn();
    void CloseUI() { OnUIClose(); }

    void OnEnable() override { PauseGame(); }
    void OnDisable() override { ResumeGame(); }
};

}  // namespace game
