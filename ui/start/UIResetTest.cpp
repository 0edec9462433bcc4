/*
 * Start hides the reset button, and OnClickReset overwrites the loaded progress record in place.
 * The changes are made in memory first and written by one SavePrefile at the end.
 */
#include "ui/start/UIResetTest.h"

#include "data/files/AcountData.h"
#include "data/chapterboxes/LevelRewardData.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {

void UIResetTest::Start() {
    if (engine::SceneObject* btn = resetbtn.Get()) btn->SetActive(false);
}

void UIResetTest::OnClickReset() {
    // GetIns is asked only once a record is loaded; without one the click returns before the
    // settings are touched too.
    PrefileData* record = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    if (!record) {
        engine::LogWarning("reset: no progress record is loaded");
        return;
    }
    rec::AcountData& settings = AcountData::GetIns().Data();
    settings.set_musicstate(0);
    settings.set_soundstate(0);
    settings.set_shakestate(0);

    rec::PrefileData& d = record->Data();
    // The lists are zeroed entry by entry and so keep their length, unlike the equipment list,
    // which is emptied.
    for (int& v : *d.mutable_talentlevels()) v = 0;
    for (int& v : *d.mutable_talentrunes()) v = 0;
    d.set_talentlevelupcount(0);
    for (int& v : *d.mutable_tasktypevalue()) v = 0;
    for (int& v : *d.mutable_taskboxstate()) v = 0;
    for (rec::TaskData& t : *d.mutable_taskdatalist()) {
        t.set_completecount(0);
        t.set_isgetreward(false);
    }
    for (rec::AchievementData& a : *d.mutable_achievementdatalist()) {
        a.set_completecount(0);
        a.set_isgetreward(false);
    }
    d.set_gold(0);
    d.set_gem(0);
    d.set_energy(0);
    d.clear_equiplist();
    for (int mode = 0; mode < 2; ++mode)
        for (int chapter = 0; chapter < kOpenChapters; ++chapter) record->SetLevelData(mode, chapter, kOpenMaps);
    auto* boxes = LevelRewardData::ClaimStates(0);
    // Stops at the shorter of kResetBoxes and the list: 20 entries end it after index 19, a null
    // list at once.
    for (int i = 0; boxes && i < kResetBoxes && i < boxes->size(); ++i) boxes->Mutable(i)->set_value(0);
    record->SavePrefile();
    engine::Log("reset: the progress record was reset to the test state");
}

}  // namespace game
