#pragma once
// The dialog that abandons the run: the snapshot is deleted and the lobby loads; the run's loot
// is not granted. Leaving the first run this way also ends the movement tutorial.
#include "ui/framework/UIBase.h"

namespace game {

class UIReturnGameMain : public UIBase {
public:
    void OnClickReturnGamemainBtn();
    void CloseUI() { OnUIClose(); }
};

}  // namespace game
