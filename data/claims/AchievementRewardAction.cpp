/*
 * Supplies the achievement-specific parts of the claim routine shared through RecordRewardAction:
 * the lookup by id and the report.
 */
#include "data/claims/AchievementRewardAction.h"

#include "data/record/TaskDataConfig.h"

namespace game {

AchievementRewardAction::AchievementRewardAction(const rec::AchievementData* achievement,
                                                 engine::Ref<engine::SceneObject> caller, Callback cb)
    : RecordRewardAction(achievement, caller, std::move(cb), "AchievementRewardAction", "achievement", "achievement") {}

// Returns the record held by TaskDataConfig, not the achievement passed to the constructor.
rec::AchievementData* AchievementRewardAction::Find(int id) const { return TaskDataConfig::GetIns().GetAchievementDataByID(id); }

void AchievementRewardAction::Claimed(const rec::AchievementData& a) { Reports().FinishTask(AchievementData::DesStr(a), a.id()); }

}  // namespace game
