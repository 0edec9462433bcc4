#pragma once
// An energy tile of the buy-energy popup: energy for gems or for a video.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIShopEnergy : public engine::Component {
public:
    // --- Template ---
    int itemPlantformID = 0;
    engine::Ref<engine::Text> number, price;

    const rec::ItemData* m_itemdata = nullptr;

    void SetInfo();
    void OnClickBuyItem();
    void OnShopEnergy(DataAction& done);

    void Start() override { SetInfo(); }
};

}  // namespace game
