#pragma once
// The idle reward claim, with or without a video. The idle reward is not defined yet: the
// routine waits one frame and ends without granting anything (reslt stays false, so the idle
// screen stays open).
#include <memory>

#include "data/transactions/DataAction.h"
#include "data/transactions/IdleCalculateAction.h"
#include "data/record/Item.h"

namespace game {

class IdleRewardAction : public DataAction {
public:
    IdleRewardAction(std::shared_ptr<IdleCalculateAction> ica, bool isVedio, engine::Ref<engine::SceneObject> caller,
                     Callback cb);
    engine::Task DoAction() override;

    std::shared_ptr<IdleCalculateAction> m_ica;
    bool m_isVedio;
    ItemList itemlist;
};

}  // namespace game
