#pragma once
// The chapter rewards popup the level page opens: a note on the chapter boxes and a close button.
#include "ui/framework/UIBase.h"

namespace game {

class UILevelReward : public UIBase {
public:
    void CloseUI() { OnUIClose(); }
};

}  // namespace game
