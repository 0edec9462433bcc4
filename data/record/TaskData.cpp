/*
 * Works on one daily task at a time: it caps progress at the target, resolves texts and icon
 * through TextData and ResLoader, and builds the reward items. Building and granting are separate
 * steps, so RewardItemDataList can serve for display while LootRewardItemDataList passes its
 * result on to LootAndSave.
 */
#include "data/record/TaskData.h"

#include <algorithm>

#include "core/ResLoader.h"
#include "data/record/ItemData.h"
#include "data/record/TaskRewardList.h"
#include "data/texts/TextData.h"

namespace game {

void TaskData::SetCompleteCount(rec::TaskData& t, int value) { t.set_completecount(std::min(value, t.tasktargetcount())); }

std::string TaskData::NameStr(const rec::TaskData& t) { return TextData::GetIns().GetText(t.nameid()); }

std::string TaskData::DesStr(const rec::TaskData& t) {
    return TextData::Fill(TextData::GetIns().GetText(t.desid()),
                          {{"%s", std::to_string(t.tasktargetcount())}, {"%a", TextData::GetIns().GetText(12039)}});
}

std::shared_ptr<const engine::Image> TaskData::Icon(const rec::TaskData& t) {
    return ResLoader::GetSprite(ResLoader::TalentGroup, t.taskicon());
}

ItemList TaskData::RewardItemDataList(const rec::TaskData& t) {
    auto para = [](const rec::ItemData& data, int count) {
        ItemType type = ItemData::Type(data);
        // A task count of 50 passes 50 for a gem record, 0 for a record from Weapon to Foot, and 1
        // for a chest key.
        if (type == ItemType::Gold || type == ItemType::Gem || type == ItemType::Energy) return count;
        return IsEquipType(type) ? 0 : 1;
    };
    return TaskRewardList(t.rewarditemids(), t.rewarditemcount(), para, "TaskData");
}

ItemList TaskData::LootRewardItemDataList(const rec::TaskData& t) { return LootAndSave(RewardItemDataList(t)); }

}  // namespace game
