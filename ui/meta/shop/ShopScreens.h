#pragma once
// The shop's board on the lobby's shop page, the screens the shop opens (buy energy, tooltip,
// chest reveal, item sources) and the filler that puts those screens into a scene's table.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and puts UIBuyPower, UIShopTiShi, UIChestBoxShow and UIGetJump
// (each made anew at its opening) into the table.
void RegisterShopScreens(std::vector<UIScreenEntry>& table);
// Makes the shop board the lobby's shop page.
void RegisterShopBoard();

class ShopScreens {
public:
    // The shop page's board inside its page object.
    static void BuildBoard(engine::RectTransform& page);
    static UITemplate BuyPower();
    static UITemplate ShopTiShi();
    static UITemplate ChestBoxShow();
    static UITemplate GetJump();
};

}  // namespace game
