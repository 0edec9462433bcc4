/*
 * Reports the video energy button to tracking when the popup starts.
 */
#include "ui/meta/shop/UIBuyPower.h"

#include "online/TrackingManager.h"

namespace game {

void UIBuyPower::Start() { TrackingManager::GetIns().ShowVideoBtn("ShopItem" + std::to_string(kVideoEnergyId)); }

}  // namespace game
