/*
 * Works out a dispatch task's times and rewards from the saved task, its configuration row and the
 * player's total attributes. A collect runs through RewardItemDataList, which scales the counts,
 * and then LootRewardItemDataList, which filters the items, applies them and saves. Times are
 * stored as text and parsed on each read, with a fallback for text that does not parse. The task
 * type decides both where the extra-bonus time is kept and which attribute changes the run time.
 */
#include "data/dispatch/DispatchTask.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "combat/tables/AttType.h"
#include "combat/actors/TotalAttData.h"
#include "data/record/DataRandom.h"
#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Truncates toward zero into the int range; NaN reads as 0.
int ToInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float INT_MAX rounds up to 2147483648, so >= stops every value too large for the cast
    // below, which would be undefined for it.
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// A task without a configuration row counts as not having a cooldown, so its own extra time is
// used.
bool IsHaveCD(const rec::DispatchTask& task) {
    const rec::DispatchTaskData* data = DispatchTask::DispatchTaskData(task);
    return data && data->tasktype() == rec::HaveCD;
}

// Scale 1 and no bonus drop: what counts apply when no bonus record matches.
const rec::DispatchTaskExtraBonusData& NeutralBonus() {
    // Static because callers get a reference to it, which must stay valid after the return.
    static const rec::DispatchTaskExtraBonusData neutral = [] {
        rec::DispatchTaskExtraBonusData b;
        b.set_rewardscale(1);
        return b;
    }();
    return neutral;
}

}  // namespace

// The pointer leads into the record's own list, so look the task up again after anything that may
// reload the record or remove entries.
rec::DispatchTask* DispatchTask::Find(int id) {
    if (!PrefileData::IsLoaded()) return nullptr;
    for (rec::DispatchTask& t : *PrefileData::GetIns()->Data().mutable_dispatchtasklist())
        if (t.id() == id) return &t;
    return nullptr;
}

const rec::DispatchTaskData* DispatchTask::DispatchTaskData(const rec::DispatchTask& task) {
    return DispatchTaskDataConfig::GetIns().GetDispatchTaskDataByID(task.id());
}

const rec::DispatchTaskExtraBonusData* DispatchTask::DispatchTaskExtraBonusData() {
    return DispatchTaskDataConfig::GetIns().GetDispatchTaskExtraBonusDataByClearLevel();
}

DateTime DispatchTask::Timing(const rec::DispatchTask& task) {
    if (std::optional<DateTime> t = DateTime::Parse(task.timing())) return *t;
    // One day back makes about 86400 seconds count as elapsed, so a cooldown or run of up to a day
    // reads as over.
    return DateTime::Now().AddDays(-1);
}

void DispatchTask::SetTiming(rec::DispatchTask& task, DateTime time) { task.set_timing(time.ToText()); }

DateTime DispatchTask::ExtraTime(const rec::DispatchTask& task) {
    const std::string& text = IsHaveCD(task) && PrefileData::IsLoaded()
                                  ? PrefileData::GetIns()->Data().dispatchtaskextratime()
                                  : task.extratime();
    if (std::optional<DateTime> t = DateTime::Parse(text)) return *t;
    return DateTime::Now();
}

// Chooses the field by the same test as ExtraTime; if the two differed, a time written here would
// not be read back.
void DispatchTask::SetExtraTime(rec::DispatchTask& task, DateTime time) {
    if (IsHaveCD(task) && PrefileData::IsLoaded())
        PrefileData::GetIns()->Data().set_dispatchtaskextratime(time.ToText());
    else
        task.set_extratime(time.ToText());
}

long long DispatchTask::GetTimingNumber(const rec::DispatchTask& task, DateTime time) {
    return Timing(task).ElapsedSecondsUntil(time);
}

bool DispatchTask::IsHaveExtraReward(const rec::DispatchTask& task, DateTime time) {
    // Times are whole seconds, so "later than one second before" is "not before".
    return time >= ExtraTime(task);
}

bool DispatchTask::IsShowRedPoint(const rec::DispatchTask& task, DateTime time) {
    const rec::DispatchTaskData* data = DispatchTaskData(task);
    if (!data) return false;
    // Attributes change only the run time; the cooldown is used as the table gives it.
    const long long need = task.state() == 0 ? data->cdtime() : CarryOutTime(*data);
    return GetTimingNumber(task, time) >= need;
}

int DispatchTask::CarryOutTime(const rec::DispatchTaskData& data) {
    const TotalAttData& atts = TotalAttData::GetIns();
    // With 3600 seconds and an attribute of 0.25, an accumulating task takes 4500 seconds and a
    // cooldown task 2700. A reduction above 1 would make the factor negative, so it is held at 0
    // and the run is done at once.
    const float f = data.tasktype() == rec::NoCD ? 1 + atts.GetAttribute(AttType::MessionTimeAddRate)
                                                 : 1 - atts.GetAttribute(AttType::MessionComplateRata);
    return std::max(0, ToInt(std::floor(static_cast<float>(data.carryouttime()) * std::max(0.0f, f))));
}

float DispatchTask::GoldRewardScale(const rec::DispatchTaskExtraBonusData& bonus) {
    return bonus.rewardscale() * (1 + TotalAttData::GetIns().GetAttribute(AttType::MessionGoldAdd));
}

int DispatchTask::LastTima(const rec::DispatchTaskExtraBonusData& bonus) {
    return DataRandom::Range(bonus.rewardmintime(), bonus.rewardmaxtime());
}

bool DispatchTask::IsFullCollect(const rec::DispatchTask& task, float rewardValue) {
    // The comparison is exact: a share of 0.999 is not full, and LootRewardItemDataList then
    // leaves equipment out.
    return IsHaveCD(task) || rewardValue == 1.0f;
}

ItemList DispatchTask::RewardItemDataList(const rec::DispatchTask& task, float rewardValue) {
    ItemList list;
    const rec::DispatchTaskData* data = DispatchTaskData(task);
    if (!data) return list;
    const rec::DispatchTaskExtraBonusData* found = DispatchTaskExtraBonusData();
    const rec::DispatchTaskExtraBonusData& bonus = found ? *found : NeutralBonus();
    const bool nocd = data->tasktype() == rec::NoCD;
    // Pays for the longer accumulation: an attribute of 0.25 makes a full run 1.25 times as long
    // and its scaled rewards 1.25 times as large.
    const float m = nocd ? 1 + TotalAttData::GetIns().GetAttribute(AttType::MessionTimeAddRate) : 1.0f;
    const float r = nocd ? rewardValue : 1.0f;
    if (data->rewardids_size() != data->rewardcounts_size())
        engine::LogWarning("DispatchTaskData " + std::to_string(data->id()) + ": " + std::to_string(data->rewardids_size()) +
                           " reward ids but " + std::to_string(data->rewardcounts_size()) + " counts; the extra ones are ignored");
    const int n = std::min(data->rewardids_size(), data->rewardcounts_size());
    for (int i = 0; i < n; ++i) {
        const rec::ItemData* item = ItemDataConfig::GetIns().GetItemData(data->rewardids(i));
        if (!item) continue;
        const int count = data->rewardcounts(i);
        int para = count;
        if (!IsEquipType(ItemData::Type(*item))) {
            const float s = ItemData::Type(*item) == ItemType::Gold ? GoldRewardScale(bonus) : bonus.rewardscale();
            // Count 10 at scale 1.5, share 0.5 and time attribute 0.25 gives 1.25 * 7.5 = 9.375,
            // cut to 9. A cooldown task has m and r at 1 and gets 15.
            para = ToInt(m * (r * (s * static_cast<float>(count))));
        }
        // A null reward is left out here, so LootRewardItemDataList can dereference each item
        // unchecked.
        if (std::shared_ptr<rec::Item> reward = ItemData::Reward(*item, para)) list.push_back(std::move(reward));
    }
    return list;
}

ItemList DispatchTask::LootRewardItemDataList(const rec::DispatchTask& task, float rewardValue) {
    const bool full = IsFullCollect(task, rewardValue);
    ItemList kept;
    // The returned list lives until the loop ends, so its items can be moved out by reference.
    for (std::shared_ptr<rec::Item>& item : RewardItemDataList(task, rewardValue)) {
        std::optional<ItemGroup> group = Item::GetItemGroup(*item);
        if (!group) continue;
        bool keep = false;
        switch (*group) {
            case ItemGroup::Gold:
            case ItemGroup::Gem:
            case ItemGroup::Energy:
            case ItemGroup::Exp:
            case ItemGroup::EquipPlus:
            case ItemGroup::ChestKey:
            // Small counts can be cut to 0 by the scaling, such as 1 at half share; those are
            // dropped.
            case ItemGroup::WeaponPlus: keep = Item::Count(*item) > 0; break;
            case ItemGroup::Equip: keep = full; break;
            case ItemGroup::Potions:
            case ItemGroup::Charactor: keep = false; break;
        }
        if (!keep) continue;
        // Must come before the move, which leaves item empty.
        Item::Loot(*item);
        kept.push_back(std::move(item));
    }
    // One write after the loop covers all the items, and it happens even when none was kept.
    if (PrefileData::IsLoaded()) PrefileData::GetIns()->SavePrefile();
    return kept;
}

}  // namespace game
