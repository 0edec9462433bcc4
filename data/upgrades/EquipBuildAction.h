#pragma once
// Grants one equipment piece of a configuration id at quality 0.
#include <memory>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class EquipBuildAction : public DataAction {
public:
    EquipBuildAction(int itemid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const rec::ItemData* itemdata;  // the id's record; null when the id is not configured
    std::shared_ptr<rec::Item> equip;  // the granted piece

private:
    int m_id;
};

}  // namespace game
