#pragma once
// The content popup of one mail; it only closes.
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIEmailRewardContent : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIEmailRewardContent;

    void CloseUI() { OnUIClose(); }
};

}  // namespace game
