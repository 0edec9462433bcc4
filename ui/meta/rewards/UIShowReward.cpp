/*
 * Lists the given items in pooled cells and, on closing, flies that same list in.
 */
#include "ui/meta/rewards/UIShowReward.h"

#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIRewardAnimation.h"

namespace game {

void UIShowReward::SetInfo(const ItemList& list) {
    m_itemlist = list;
    RewardCellPool::SetPivot(itemcontent.Get(), static_cast<int>(list.size()), pageshowcount);
    SetRewardItem(list);
}

void UIShowReward::CloseUI() {
    UIMain::SetRefresh(true);
    // Read before the popup closes; without a button the flight starts at the origin.
    const engine::Vector3 from = confirmbtn ? confirmbtn->transform().position() : engine::Vector3{};
    UIRewardAnimation::Create(m_itemlist, from, false);
    OnUIClose();
}

}  // namespace game
