#pragma once
// What an achievement record (rec::AchievementData) does: its clamped progress, completion,
// texts, icon and rewards. Records of the progress record carry both the configured goal and the
// saved progress; the achievement keeper (TaskDataConfig) owns the list.
#include <memory>
#include <string>

#include "TaskDataConfig.pb.h"
#include "data/record/Item.h"

namespace engine {
struct Image;
}

namespace game {

class AchievementData {
public:
    static int CompleteCount(const rec::AchievementData& a) { return a.completecount(); }
    // Stores the smaller of value and the target: progress never passes the target.
    static void SetCompleteCount(rec::AchievementData& a, int value);
    static bool IsComplete(const rec::AchievementData& a) { return a.completecount() >= a.tasktargetcount(); }

    static std::string NameStr(const rec::AchievementData& a);
    // The description with "%s" as the target count and, for the chapter kinds, "%a" as the
    // name of the normal chapter numbered taskTargetId from 1 (the hard kind adds text 17290).
    static std::string DesStr(const rec::AchievementData& a);
    static std::shared_ptr<const engine::Image> Icon(const rec::AchievementData& a);

    // New items for the rewards (each count is its record's para); not applied.
    static ItemList RewardItemDataList(const rec::AchievementData& a);
    // The rewards created anew, applied to the progress record and saved; answers them.
    static ItemList LootRewardItemDataList(const rec::AchievementData& a);
};

}  // namespace game
