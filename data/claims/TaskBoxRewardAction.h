#pragma once
// Claims a daily chest by its index: granted once, and only when enough drawn daily tasks are
// complete. itemlist holds the rewards shown before the claim and the granted items after.
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class TaskBoxRewardAction : public DataAction {
public:
    TaskBoxRewardAction(int index, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    ItemList itemlist;

private:
    int m_index;
    bool m_hasBox;
};

}  // namespace game
