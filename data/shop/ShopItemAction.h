#pragma once
// Buys a shop item (a buyable item record) for free, gold, gems or a rewarded video, then grants
// what it names. The grant is created before anything is paid: an item that grants nothing, a
// negative price, or a price paid in the store is refused with nothing
// spent.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class ShopItemAction : public DataAction {
public:
    // Counts the day's watched gold videos.
    static constexpr int kVedioGoldItemId = 150075;

    ShopItemAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const rec::ItemData* m_itemdata;  // the id's record when it is a buyable item, else null
    bool isSuccess = false;
    ItemList itemlist;  // what was granted

private:
    int m_id;
};

}  // namespace game
