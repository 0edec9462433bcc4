#pragma once
// Buys a gold pack with gems. The gold is created before the gems are spent: a pack worth no
// gold (no entry for the cleared chapters) or with a negative price is refused.
#include <memory>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class GemBuyGoldAction : public DataAction {
public:
    GemBuyGoldAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    int m_id;
    const rec::ItemData* itemdata;  // the id's record, null when missing
    const rec::ItemData* data;      // the same record when it is a gold pack, else null
    std::shared_ptr<rec::Item> item;  // the granted gold
    bool isSuccess = false;
};

}  // namespace game
