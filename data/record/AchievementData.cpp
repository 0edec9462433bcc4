/*
 * Reads and updates achievement records that the caller passes in, keeping no state of its own.
 * Texts come from TextData by the record's ids, with placeholders filled from the target count and
 * chapter name. Rewards are built as a list first, and looting passes that same list on to be
 * applied and saved.
 */
#include "data/record/AchievementData.h"

#include <algorithm>

#include "core/ResLoader.h"
#include "data/record/GameModeConfig.h"
#include "data/record/TaskRewardList.h"
#include "data/record/TaskType.h"
#include "data/texts/TextData.h"

namespace game {
namespace {

// The name of normal chapter number (counted from 1); empty when there is no such chapter.
std::string NormalChapterName(int number) {
    // Chapter numbers start at 1 but the lookup starts at 0, so chapter 1 asks for index 0.
    std::shared_ptr<const rec::GameLevelData> chapter = GameModeConfig::GetIns().GetLevelData(0, number - 1);
    return chapter ? TextData::GetIns().GetText(chapter->levelnameid()) : std::string();
}

}  // namespace

void AchievementData::SetCompleteCount(rec::AchievementData& a, int value) {
    // With a target of 10, a value of 12 stores 10 and 3 stores 3; there is no lower limit.
    a.set_completecount(std::min(value, a.tasktargetcount()));
}

std::string AchievementData::NameStr(const rec::AchievementData& a) { return TextData::GetIns().GetText(a.nameid()); }

std::string AchievementData::DesStr(const rec::AchievementData& a) {
    std::string text = TextData::GetIns().GetText(a.desid());
    std::string count = std::to_string(a.tasktargetcount());
    switch (static_cast<TaskType>(a.tasktype())) {
        case TaskType::PassChapterBy10Level:
            return TextData::Fill(text, {{"%a", NormalChapterName(a.tasktargetid())}, {"%s", count}});
        case TaskType::PassHardChapterBy10Level:
            return TextData::Fill(text, {{"%a", NormalChapterName(a.tasktargetid())},
                                         {"%s", count + TextData::GetIns().GetText(17290)}});
        default: return TextData::Fill(text, {{"%s", count}});
    }
}

std::shared_ptr<const engine::Image> AchievementData::Icon(const rec::AchievementData& a) {
    return ResLoader::GetSprite(ResLoader::TalentGroup, a.taskicon());
}

ItemList AchievementData::RewardItemDataList(const rec::AchievementData& a) {
    return TaskRewardList(a.rewarditemids(), a.rewarditemcount(), [](const rec::ItemData&, int count) { return count; },
                          "Achievement");
}

ItemList AchievementData::LootRewardItemDataList(const rec::AchievementData& a) {
    // Leaves isgetreward untouched, so marking the record as claimed is up to the caller.
    return LootAndSave(RewardItemDataList(a));
}

}  // namespace game
