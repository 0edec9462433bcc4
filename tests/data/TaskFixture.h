/*
 * Builds the world the task tests run in: chapter levels, language files and a task table go in
 * first, and then the sign-in merges that table into the player's record. The helpers afterwards
 * read and change that shared record directly, so a test can set a counter or draw a daily task
 * without playing. The configuration lives in static state, which is why tearing down puts back
 * what was replaced. A test that signs in again gets the same configuration merged with whatever
 * the record then holds.
 */
#pragma once
// The achievement and daily task tests' shared set-up: a small task table, named chapters and
// the texts the descriptions use, on top of the transaction fixture.
#include <filesystem>
#include <fstream>

#include "GameLevelData.pb.h"
#include "data/record/TaskDataConfig.h"
#include "data/record/TaskType.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {

// Gold chain 1 -> 2 and a second gold goal 13; kills; the chapter kinds (chapter numbers 2, 1,
// 0 and 9); the kept equipment level; the player level; logins; a prerequisite that does not
// exist; equipment gained with a target id; an achievement without rewards.
inline const char* kTaskTable = R"(
achievements { ID: 1 taskType: 12 taskTargetCount: 1000 desId: 501 rewardItemIds: [20035, 999] rewardItemCount: [20, 1] }
achievements { ID: 2 taskType: 12 taskTargetCount: 5000 preachievementId: 1 rewardItemIds: [10034] rewardItemCount: [500] }
achievements { ID: 3 taskType: 7 taskTargetCount: 10 rewardItemIds: [10034] rewardItemCount: [100] }
achievements { ID: 4 taskType: 11 taskTargetId: 2 taskTargetCount: 5 desId: 504 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 5 taskType: 17 taskTargetId: 1 taskTargetCount: 8 desId: 504 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 6 taskType: 14 taskTargetCount: 10 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 7 taskType: 16 taskTargetCount: 5 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 8 taskType: 1 taskTargetCount: 3 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 9 taskType: 4 taskTargetCount: 1 preachievementId: 99 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 10 taskType: 13 taskTargetId: 2 taskTargetCount: 5 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 11 taskType: 11 taskTargetId: 0 taskTargetCount: 5 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 12 taskType: 11 taskTargetId: 9 taskTargetCount: 5 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 13 taskType: 12 taskTargetCount: 300 rewardItemIds: [10034] rewardItemCount: [1] }
achievements { ID: 14 taskType: 6 taskTargetCount: 0 }
taskDatas { ID: 1 taskType: 7 taskTargetCount: 5 desId: 601 rewardItemIds: [10034, 40001, 190001] rewardItemCount: [50, 3, 7] }
taskDatas { ID: 2 taskType: 4 taskTargetCount: 1 }
taskDalayRewards { clearTackNumber: 0 rewardItemIds: [20035] rewardItemCount: [5] }
taskDalayRewards { clearTackNumber: 1 rewardItemIds: [10034] rewardItemCount: [100] }
)";

class TaskFixture : public TransactionFixture {
protected:
    void SetUp() override {
        // The base comes first because m_dir, used for the language files below, belongs to it.
        TransactionFixture::SetUp();
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(kModeTable), [](const std::string& name) {
            // Any name other than n1 and n2 gets the third level data, so every chapter in the
            // mode table resolves. Achievement 4, for chapter number 2, reaches text 702 this way
            // and reads "Forest".
            const char* text = name == "n1"   ? "maxLevelCount: 10 levelNameID: 701"
                               : name == "n2" ? "maxLevelCount: 5 levelNameID: 702"
                                              : "maxLevelCount: 8 levelNameID: 703";
            return std::make_shared<const rec::GameLevelData>(ParseText<rec::GameLevelData>(text));
        });
        std::filesystem::create_directories(m_dir + "/res/language");
        // The three languages get identical texts, so the expected descriptions do not depend on
        // which one is picked.
        for (const char* lang : {"en", "cn", "tw"})
            std::ofstream(m_dir + "/res/language/" + lang)
                << R"js([[501, "Gain %s gold"], [504, "Clear %a: %s maps"], [601, "Kill %s in %a"],
                      [701, "Desert"], [702, "Forest"], [703, "Hard Desert"],
                      [12039, "any chapter"], [17290, " (Hard)"]])js";
        TextData::SetResourceFolder(m_dir + "/res");
        // The table has to be in place before SignIn, which fills the record's achievement list
        // from it.
        TaskDataConfig::SetTable(ParseText<rec::TaskDataConfig>(kTaskTable));
        SignIn();
    }
    void TearDown() override {
        TaskDataConfig::Reset();
        // Hooks set by a test may capture its local variables by reference, so none may outlive
        // the test.
        TaskDataConfig::SetGoToPageHook(nullptr);
        TextData::SetResourceFolder("builtin");
        TransactionFixture::TearDown();
    }

    static TaskDataConfig& Tasks() { return TaskDataConfig::GetIns(); }
    // Dereferences without a check: the id must be in the record, since the lookup gives null for
    // others such as 99.
    static rec::AchievementData& Achievement(int id) { return *Tasks().GetAchievementDataByID(id); }
    // Kinds are numbered from 1 and the record's slots from 0, so kind 12 is kept in slot 11.
    static int Counter(TaskType t) { return Rec().tasktypevalue(static_cast<int>(t) - 1); }
    static void SetCounter(TaskType t, int v) { Rec().set_tasktypevalue(static_cast<int>(t) - 1, v); }
    static std::vector<int> Ids(const std::vector<rec::AchievementData*>& list) {
        std::vector<int> ids;
        for (const rec::AchievementData* a : list) ids.push_back(a->id());
        return ids;
    }
    // Puts the configured daily task with that ID into the record's drawn tasks.
    static rec::TaskData* Draw(int id, int progress) {
        for (const rec::TaskData& t : Tasks().Config().taskdatas())
            if (t.id() == id) {
                // Adds a copy, so changing the drawn task leaves the configured one alone. The
                // returned pointer refers to the record's own entry, and drawing the same ID twice
                // gives two separate entries.
                rec::TaskData* drawn = Rec().add_taskdatalist();
                *drawn = t;
                // Set directly, without a clamp to the target; a progress equal to the target
                // makes the task complete.
                drawn->set_completecount(progress);
                return drawn;
            }
        // An ID that is not configured adds nothing, so callers that use the result at once must
        // pass 1 or 2.
        return nullptr;
    }
};

}  // namespace game::test
