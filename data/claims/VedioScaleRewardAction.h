#pragma once
// Multiplies a reward that was already granted: after a watched video, every listed item is
// granted scale - 1 more times (an equipment piece as a new piece each time).
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class VedioScaleRewardAction : public DataAction {
public:
    VedioScaleRewardAction(ItemList items, int scale, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    ItemList m_itemlisted;      // the items already granted
    int m_scaleValue;
    ItemList rewarditemlist;    // the items granted again, each once per repetition
};

}  // namespace game
