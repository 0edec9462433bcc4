#pragma once
// Opens a shop chest paid with gold, gems or a rewarded video (at most ten video chests a day)
// and grants one item drawn from its drop pool. The item is drawn before anything is paid: a
// draw that yields nothing or a negative price is refused with nothing spent.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class OpenChestAction : public DataAction {
public:
    static constexpr int kGemBoxId = 130005;
    static constexpr int kHighBoxId = 130029;

    OpenChestAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const rec::ItemData* itemdata;  // the id's record when it is a shop chest, else null
    bool isSuccess = false;
    ItemList itemlist;
    int maxOpenVedioChest = 10;  // not read: the daily limit is PrefileData::vedioBoxDayMaxNum

private:
    int m_id;
};

}  // namespace game
