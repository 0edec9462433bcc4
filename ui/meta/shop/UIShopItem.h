#pragma once
// A buy tile of the shop page for one shop item; as the video gold tile it also shows the claims
// left today and dims once none is left.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UIShopItem : public engine::Component {
public:
    // --- Template ---
    int itemPlantformID = 0;
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> number, price;
    bool isVideoRewardGold = false;
    engine::Ref<engine::Text> buycounttext;
    engine::Ref<engine::SceneObject> dimobj;  // shown when no claim is left; the tile then ignores taps

    const rec::ItemData* m_itemdata = nullptr;

    void SetVideoRewardGoldInfo();
    void OnClickBuyItem();
    void OnShopItem(DataAction& done);

    void OnEnable() override;
};

}  // namespace game
