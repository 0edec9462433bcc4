#pragma once
// The buy-energy popup: energy tiles for gems and for a video.
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIBuyPower : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIBuyPower;
    static constexpr int kVideoEnergyId = 150042;

    void CloseUI() { OnUIClose(); }
    void Start() override;
};

}  // namespace game
