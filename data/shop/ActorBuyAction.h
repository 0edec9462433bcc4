#pragma once
// Buys a hero with gems. A hero already owned, too few gems, a negative price or a hero record
// whose index names no hero slot: nothing changes and isSuccess stays false.
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class ActorBuyAction : public DataAction {
public:
    ActorBuyAction(int heroid, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const rec::ItemData* actorData;  // the id's hero record, null when missing
    bool isSuccess = false;

private:
    int m_id;
};

}  // namespace game
