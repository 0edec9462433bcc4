#pragma once
// Claims an achievement's rewards: only a complete, unclaimed achievement of the record is
// granted, once. itemlist holds the rewards shown before the claim and the granted items after.
#include "TaskDataConfig.pb.h"
#include "data/DataAction.h"
#include "data/Item.h"

namespace game {

class AchievementRewardAction : public DataAction {
public:
    AchievementRewardAction(const rec::AchievementData* achievement, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    ItemList itemlist;

private:
    bool m_has;
    int m_id;
};

}  // namespace game
