#pragma once
// What a saved dispatch task (rec::DispatchTask, an entry of the progress record's
// dispatchtaskList) does: its configured task, its times, how far its run has come, and the
// rewards of a collect. Times are those the caller gives, as a rule the server time. Cooldown
// tasks share one extra-bonus time in the progress record; every other task keeps its own.
#include "DispatchTask.pb.h"
#include "data/record/DateTime.h"
#include "data/record/Item.h"

namespace game {

class DispatchTask {
public:
    // The saved task with that id in the loaded progress record, or null.
    static rec::DispatchTask* Find(int id);
    // The configured task of the saved one, or null.
    static const rec::DispatchTaskData* DispatchTaskData(const rec::DispatchTask& task);
    // The bonus record for the player's cleared normal chapters, or null (see the table).
    static const rec::DispatchTaskExtraBonusData* DispatchTaskExtraBonusData();

    // When the current run, accumulation or cooldown began; an unreadable text reads as now
    // minus one day.
    static DateTime Timing(const rec::DispatchTask& task);
    static void SetTiming(rec::DispatchTask& task, DateTime time);
    // When the next extra bonus is due; an unreadable text reads as now.
    static DateTime ExtraTime(const rec::DispatchTask& task);
    static void SetExtraTime(rec::DispatchTask& task, DateTime time);

    // Whole seconds from Timing to time; 0 when time lies before it (a clock moved back).
    static long long GetTimingNumber(const rec::DispatchTask& task, DateTime time);
    // The extra bonus is due at time.
    static bool IsHaveExtraReward(const rec::DispatchTask& task, DateTime time);
    // Cooling and the cooldown is over, or running and the run is done.
    static bool IsShowRedPoint(const rec::DispatchTask& task, DateTime time);

    // Effective seconds of one run (cooldown tasks, shortened by the completion-rate attribute)
    // or of the full accumulation (lengthened by the time-add attribute); never negative.
    static int CarryOutTime(const rec::DispatchTaskData& data);
    // The bonus record's scale for gold, raised by the gold-add attribute.
    static float GoldRewardScale(const rec::DispatchTaskExtraBonusData& bonus);
    // A random wait in whole seconds in [rewardMinTime, rewardMaxTime); the minimum when the
    // range is empty.
    static int LastTima(const rec::DispatchTaskExtraBonusData& bonus);

    // The rewards of a collect, created but not applied. rewardValue is the completed share
    // 0..1 of an accumulating task (cooldown tasks always pay in full). Equipment takes its count
    // as the reward argument; every other count is scaled and cut to a whole number.
    static ItemList RewardItemDataList(const rec::DispatchTask& task, float rewardValue);
    // Applies the rewards that count and returns them, after writing the record: counted items
    // above 0, equipment only in a full collect; potions and heroes never.
    static ItemList LootRewardItemDataList(const rec::DispatchTask& task, float rewardValue);
    // A cooldown task, or a share of exactly 1.
    static bool IsFullCollect(const rec::DispatchTask& task, float rewardValue);
};

}  // namespace game
