#pragma once
// A plain list of returned items with a confirm button; confirming flies them in from the button.
#include "data/record/Item.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"
#include "ui/meta/rewards/RewardCellPool.h"

namespace game {

class UIShowReward : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIShowReward;

    // --- Template ---
    int pageshowcount = 6;
    engine::Ref<engine::RectTransform> itemcontent;
    engine::Ref<engine::Button> confirmbtn;

    void SetInfo(const ItemList& list);
    void SetRewardItem(const ItemList& list) { m_rewardItemList.SetRewardItem(list, itemcontent); }
    // The fly-in from the confirm button, then the close.
    void CloseUI();

    const RewardCellPool& cells() const { return m_rewardItemList; }

private:
    RewardCellPool m_rewardItemList;
    ItemList m_itemlist;
};

}  // namespace game
