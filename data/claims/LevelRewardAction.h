#pragma once
// Claims a chapter box: marks it claimed, grants and applies its rewards, writes the record and
// tells the screens. Only an opened box that its mode's claim states list as unclaimed is
// granted; any other claim changes nothing and leaves reslt false.
#include <optional>

#include "LevelRewardConfig.pb.h"
#include "data/transactions/DataAction.h"
#include "data/record/Item.h"

namespace game {

class LevelRewardAction : public DataAction {
public:
    // The box is copied; itemlist starts as its reward list.
    LevelRewardAction(const rec::LevelRewardData* box, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    std::optional<rec::LevelRewardData> m_lrd;
    ItemList itemlist;  // the box's rewards; after a claim, the items granted

private:
    // The reasons a claim is refused, or empty when it may go ahead.
    std::string Refusal() const;
};

}  // namespace game
