#include "ui/tutorial/TuTorialConfig.h"

#include "PrefileData.pb.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TutorialRunning.h"
#include "engine/app/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "level/flow/LevelFlowHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/FinishScreenHooks.h"
#include "ui/tutorial/AutoTutorialTrigger.h"

namespace game {

TuTorialConfig& TuTorialConfig::GetIns() {
    static TuTorialConfig g_ins;
    return g_ins;
}

PrefileData* TuTorialConfig::Record() { return PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr; }

bool TuTorialConfig::Done(TutorialStep step) {
    PrefileData* record = Record();
    return record && TutorialStepDone(step, record->GetTutorialStepState(step));
}

void TuTorialConfig::StartTutorial(TutorialStep step, int targetID) {
    isTutorial = true;
    engine::SceneObject* carrier = engine::SceneObject::Create("tutorialTrigger");
    auto* trigger = carrier->AddComponent<AutoTutorialTrigger>();
    trigger->tstep = step;
    trigger->SettargetID(targetID);
    trigger->StartTutorial();
}

void TuTorialConfig::NeedMoveTutorial() {
    if (!Record() || Done(TutorialStep::Move) || isTutorial) return;
    StartTutorial(TutorialStep::Move);
}

void TuTorialConfig::NeedEnergySkillTutorial() {
    PrefileData* record = Record();
    if (!record || Done(TutorialStep::EnergySkill) || isTutorial || !record->ActorSkillIsUnLock()) return;
    StartTutorial(TutorialStep::EnergySkill);
}

bool TuTorialConfig::IsExitSkillTutorial() {
    PrefileData* record = Record();
    return record && !Done(TutorialStep::EnergySkillTextShow) && record->ActorSkillIsUnLock();
}

void TuTorialConfig::SendEquip() {
    PrefileData* record = Record();
    if (!record || record->Data().tutorialequipidlist_size() > 0) return;
    const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(kTutorialEquipId);
    if (!data) return;
    std::shared_ptr<rec::Item> piece = ItemData::Reward(*data, 0);
    if (!piece) return;
    for (int i = 0; i < 3; ++i) {
        record->Data().add_tutorialequipidlist(record->Data().itemid());
        Item::Loot(*piece);
    }
    record->SavePrefile();
    ItemConfig::GetIns().RewardRefresh({piece, piece, piece}, "TuTorialSendEquip");
}

void TuTorialConfig::CheckTutorial() {
    PrefileData* record = Record();
    if (!record) return;
    const auto store = [record](TutorialStep step, bool due) {
        if (due && !Done(step)) record->SetTutorialStepState(step, 1, true);
    };
    store(TutorialStep::UnLockTalent, record->Data().talentlevelupcount() > 0);
    store(TutorialStep::UnLockEquip, Done(TutorialStep::GunPlus));
    store(TutorialStep::UnLockTask, Done(TutorialStep::Task));
    store(TutorialStep::UnLockShop, Done(TutorialStep::Shop));
}

void TuTorialConfig::ClearTutorial() {
    PrefileData* record = Record();
    if (!record) return;
    for (int step = 1; step <= kTutorialStepLast; ++step)
        record->SetTutorialStepState(static_cast<TutorialStep>(step), 1, true);
}

void TuTorialConfig::Install() {
    TutorialRunning::Install([] { return GetIns().isTutorial; });
    BuffScreenHooks::Get().tutorialChecks = [] {
        GetIns().NeedMoveTutorial();
        GetIns().NeedEnergySkillTutorial();
    };
    LevelFlowHooks::Get().isExitSkillTutorial = [] { return GetIns().IsExitSkillTutorial(); };
    FinishScreenHooks::Get().clearTutorial = [] { GetIns().isTutorial = false; };
    // Arriving in the lobby ends whatever lesson the scene before left set (the run lessons never
    // clear their flag themselves), so the next due lesson can start.
    engine::SceneManager::Get().AddLoadedHook([](const std::string& scene) {
        if (scene == UIManager::kLobbyScene) GetIns().isTutorial = false;
    });
}

}  // namespace game
