#pragma once
// Claims an achievement's rewards: only a complete, unclaimed achievement of the record is
// granted, once, and reported.
#include "TaskDataConfig.pb.h"
#include "data/record/AchievementData.h"
#include "data/claims/RecordRewardAction.h"

namespace game {

class AchievementRewardAction : public RecordRewardAction<rec::AchievementData, AchievementData> {
public:
    AchievementRewardAction(const rec::AchievementData* achievement, engine::Ref<engine::SceneObject> caller, Callback cb);

private:
    rec::AchievementData* Find(int id) const override;
    void Claimed(const rec::AchievementData& a) override;
};

}  // namespace game
