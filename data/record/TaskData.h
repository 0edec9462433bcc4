#pragma once
// What a daily task record (rec::TaskData) does: its clamped progress, completion, texts, icon
// and rewards. Drawn daily tasks live in the progress record's taskdataList.
#include <memory>
#include <string>

#include "TaskDataConfig.pb.h"
#include "data/record/Item.h"

namespace engine {
struct Image;
}

namespace game {

class TaskData {
public:
    static int CompleteCount(const rec::TaskData& t) { return t.completecount(); }
    // Stores the smaller of value and the target.
    static void SetCompleteCount(rec::TaskData& t, int value);
    static bool IsComplete(const rec::TaskData& t) { return t.completecount() >= t.tasktargetcount(); }

    static std::string NameStr(const rec::TaskData& t);
    // The description with "%s" as the target count and "%a" as text 12039.
    static std::string DesStr(const rec::TaskData& t);
    static std::shared_ptr<const engine::Image> Icon(const rec::TaskData& t);

    // New items for the rewards, not applied: currencies get their count, equipment quality 0,
    // everything else 1.
    static ItemList RewardItemDataList(const rec::TaskData& t);
    // The rewards created anew, applied to the progress record and saved; answers them.
    static ItemList LootRewardItemDataList(const rec::TaskData& t);
};

}  // namespace game
