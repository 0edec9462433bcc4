#pragma once
// A currency tile of the shop page: one store pack of gems or gold, or one gold-for-gems offer.
// The shop page makes one per record and fills it with SetInfo; a tap buys it and shows what was
// bought in the reward popup.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UICurrencyChest : public engine::Component {
public:
    static constexpr const char* kAmountPrefix = "<size=25>x </size>";

    // --- Template ---
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> num;

    const rec::ItemData* m_itemdata = nullptr;

    // Icon, price and amount of a store pack (its store price text) or of a gold offer (its price
    // in gems, the gold for the player's cleared chapters).
    void SetInfo(const rec::ItemData& itemdata);
    void OnClickBuyCurrency();
    void OnBuyCurrencyChest(DataAction& done);
    void OnGemBuyGold(DataAction& done);
};

}  // namespace game
