#pragma once
// A plain compose failure notice that only closes itself.
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIQualityUpFailure : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIQualityUpFailure;
    void CloseUI() { OnUIClose(); }
};

}  // namespace game
