/*
 * Decides which tutorial lesson is due, judging from the progress record, and starts it on a new
 * carrier object. Install hooks these decisions into the buff screen, the level flow, the finish
 * screen and the lobby, which then call in here. A check that finds a lesson due goes through
 * StartTutorial, which raises isTutorial; while that flag is up no other check starts a lesson. At
 * lobby start the flag is dropped first, then steps implied by progress are stored, and only then
 * are unlocks still unannounced collected for the popup.
 */
#include "ui/tutorial/TuTorialConfig.h"

#include "PrefileData.pb.h"
#include "core/GameMain.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/record/GameModeConfig.h"
#include "data/talents/TalentDataConfig.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/meta/lobby/LobbyTutorialHooks.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/UIUnLock.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/record/TutorialRunning.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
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

// A missing record reads as not done, so callers test Record() themselves before they take false
// to mean that a lesson is still owed.
bool TuTorialConfig::Done(TutorialStep step) {
    PrefileData* record = Record();
    return record && TutorialStepDone(step, record->GetTutorialStepState(step));
}

void TuTorialConfig::StartTutorial(TutorialStep step, int targetID) {
    isTutorial = true;
    engine::SceneObject* carrier = engine::SceneObject::Create("tutorialTrigger");
    auto* trigger = carrier->AddComponent<AutoTutorialTrigger>();
    // Step and target go in before the trigger's StartTutorial, because that call picks the script
    // by the step.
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

// Handles two steps with one lesson. Nothing is due before the Move step is done. If ItemConfig
// already reports IsExitGuned, EquipGun is stored without a lesson, even while another lesson
// runs.
void TuTorialConfig::NeedEquipGunTutorial() {
    PrefileData* record = Record();
    if (!record || !Done(TutorialStep::Move)) return;
    if (!Done(TutorialStep::EquipGun) && ItemConfig::GetIns().IsExitGuned())
        record->SetTutorialStepState(TutorialStep::EquipGun, 1, true);
    // Read after the store above, so a step just stored there counts here.
    const bool equipped = Done(TutorialStep::EquipGun);
    // IsExitPlusGuned matters only once EquipGun is done. With EquipGun still open the lesson
    // starts whatever that call says, unless another lesson runs.
    if ((Done(TutorialStep::GunPlus) && equipped) || (equipped && !ItemConfig::GetIns().IsExitPlusGuned()) || isTutorial)
        return;
    // Started as GunPlus even when EquipGun is open too: the script LobbyLessons::EquipGun stores
    // both and skips the equip part when that one is done.
    StartTutorial(TutorialStep::GunPlus);
}

void TuTorialConfig::NeedTalentLevelUpTutorial() {
    PrefileData* record = Record();
    if (!record || Done(TutorialStep::TalentLevelUp)) return;
    // Progress is stored before isTutorial is looked at, so a player who has levelled a talent on
    // their own gets the step even during another lesson.
    if (record->Data().talentlevelupcount() > 0) {
        record->SetTutorialStepState(TutorialStep::TalentLevelUp, 1, true);
        return;
    }
    if (!isTutorial && TalentDataConfig::GetIns().IsCanLevelUp(true)) StartTutorial(TutorialStep::TalentLevelUp);
}

void TuTorialConfig::NeedChooseRuneTutorial() {
    PrefileData* record = Record();
    if (!record || Done(TutorialStep::ChooseRune)) return;
    if (TalentDataConfig::GetIns().HaveChoosedRune()) {
        record->SetTutorialStepState(TutorialStep::ChooseRune, 1, true);
        return;
    }
    // An index of -1 means there is no rune to choose, so the step stays open for a later check.
    if (!isTutorial && TalentDataConfig::GetIns().CanChooseRuneIndex() != -1) StartTutorial(TutorialStep::ChooseRune);
}

void TuTorialConfig::NeedShopTutorial() {
    PrefileData* record = Record();
    if (!record || Done(TutorialStep::Shop) || isTutorial) return;
    std::shared_ptr<const rec::GameLevelData> first = GameModeConfig::GetIns().GetLevelData(0, 0);
    const auto& cleared = record->Data().normalleveldatas();
    // Entry 0 is compared with the maxlevelcount of level data (0, 0). Missing level data or an
    // empty list leaves the lesson not due.
    if (first && !cleared.empty() && cleared.Get(0) >= first->maxlevelcount()) StartTutorial(TutorialStep::Shop);
}

void TuTorialConfig::NeedTaskTutorial() {
    PrefileData* record = Record();
    if (!record || Done(TutorialStep::Task) || isTutorial) return;
    const auto& cleared = record->Data().normalleveldatas();
    // The comparison is strict: with kTaskLevels at 9, an entry of 9 starts nothing and 10 does.
    if (!cleared.empty() && cleared.Get(0) > kTaskLevels) StartTutorial(TutorialStep::Task);
}

void TuTorialConfig::NeedEquipComposeTutorial() {
    if (!Record() || Done(TutorialStep::EquipCompose) || isTutorial) return;
    const int quality = ItemConfig::GetIns().IsEquipCanUpQuality();
    if (quality < 0) return;
    // The pieces are given before the script starts, since it has the player place three of them.
    // The isTutorial test above also keeps them from being given while another lesson runs.
    SendEquip();
    StartTutorial(TutorialStep::EquipCompose, quality);
}

void TuTorialConfig::NeedEnterLevelTutorial() {
    if (!Record() || Done(TutorialStep::EnterLevel) || isTutorial) return;
    StartTutorial(TutorialStep::EnterLevel);
}

// The order is a priority: the first due lesson raises isTutorial and the later checks then start
// nothing, though the talent and rune checks can still store their steps.
void TuTorialConfig::LobbyChecks() {
    NeedEquipGunTutorial();
    NeedTalentLevelUpTutorial();
    NeedTaskTutorial();
    NeedEquipComposeTutorial();
    NeedChooseRuneTutorial();
}

void TuTorialConfig::UnLockAnimation() {
    PrefileData* record = Record();
    if (!record) return;
    // Runs first so that a feature the player has already used is marked as announced and stays
    // out of the list below.
    CheckTutorial();
    std::vector<UnLockType> lists;
    if (!Done(TutorialStep::UnLockEquip)) lists.push_back(UnLockType::Equip);
    if (!Done(TutorialStep::UnLockTalent) && record->TalentIsUnLock()) {
        if (record->Data().gold() < kTalentGold) {
            // The full amount is added rather than topped up: 400 gold becomes 1400, while a
            // player with exactly 1000 gets nothing.
            record->Data().set_gold(record->Data().gold() + kTalentGold);
            record->SavePrefile();
            if (GameMain::Exists())
                GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
        }
        lists.push_back(UnLockType::Talent);
    }
    if (!Done(TutorialStep::UnLockTask) && record->TaskIsUnLock()) lists.push_back(UnLockType::Task);
    if (!Done(TutorialStep::UnLockHardMode) && record->HardModeIsUnLock()) lists.push_back(UnLockType::HardMode);
    if (lists.empty() || !GameMain::Exists()) return;
    UIAddEvent add(UIType::UIUnLock, UIAddType::Push);
    // The next line looks for the popup on top of the screens, so the push must have taken effect
    // when this call returns.
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
    if (UIUnLock* popup = TutorialSteps::Top<UIUnLock>()) popup->SetUnLockInfo(lists);
    else engine::LogWarning("TuTorialConfig: the unlock announcement did not open; it is made at the next lobby start");
}

bool TuTorialConfig::IsExitSkillTutorial() {
    PrefileData* record = Record();
    return record && !Done(TutorialStep::EnergySkillTextShow) && record->ActorSkillIsUnLock();
}

// A non-empty id list means the pieces were already given. The compose script empties that list at
// its end and then stores EquipCompose, which stops NeedEquipComposeTutorial from coming here
// again.
void TuTorialConfig::SendEquip() {
    PrefileData* record = Record();
    if (!record || record->Data().tutorialequipidlist_size() > 0) return;
    const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(kTutorialEquipId);
    if (!data) return;
    std::shared_ptr<rec::Item> piece = ItemData::Reward(*data, 0);
    if (!piece) return;
    for (int i = 0; i < 3; ++i) {
        // The id is read on each pass and before Loot, so swapping these two lines could note a
        // different id for the piece.
        record->Data().add_tutorialequipidlist(record->Data().itemid());
        Item::Loot(*piece);
    }
    record->SavePrefile();
    ItemConfig::GetIns().RewardRefresh({piece, piece, piece}, "TuTorialSendEquip");
}

// Writes a step only when it is due and not yet done, so repeated calls are harmless. Lobby
// lessons that wait for an unlock step poll for this same state 1, so a store here also lets them
// go on.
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
    // Counts from 1, so step value 0 is not written, and includes kTutorialStepLast.
    for (int step = 1; step <= kTutorialStepLast; ++step)
        record->SetTutorialStepState(static_cast<TutorialStep>(step), 1, true);
}

void TuTorialConfig::Install() {
    TutorialRunning::Install([] { return GetIns().isTutorial; });
    // Move is asked first; if it starts, its flag holds the energy lesson back until a later call.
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
    LobbyTutorialHooks& lobby = LobbyTutorialHooks::Get();
    lobby.installOverlay = [](UIManager& ui) { TutorialTemplates::Overlay(ui); };
    lobby.lobbyStart = [] {
        GetIns().isTutorial = false;
        GetIns().UnLockAnimation();
    };
    lobby.lobbyChecks = [] { GetIns().LobbyChecks(); };
    lobby.checkUnlocks = [] { GetIns().CheckTutorial(); };
    // The task script can give up without storing its step, so a tap on the page asks again and
    // can restart the lesson.
    lobby.taskPageTapped = [] { GetIns().NeedTaskTutorial(); };
}

}  // namespace game
