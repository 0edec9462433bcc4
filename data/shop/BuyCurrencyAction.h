#pragma once
// Grants a currency pack for nothing after a server-time probe; nothing is granted when the
// service does not answer.
#include <memory>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class BuyCurrencyAction : public DataAction {
public:
    BuyCurrencyAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const rec::ItemData* itemdata;  // the id's record, null when missing
    std::shared_ptr<rec::Item> item;
    int state = 0;  // -1 while running and when nothing was granted, 0 granted

private:
    int m_id;
};

}  // namespace game
