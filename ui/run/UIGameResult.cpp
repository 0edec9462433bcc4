/*
 * Fills the screen shown when a run ends, won or lost, and settles that run. OnEnable pauses the
 * game and, on the first showing, runs Opening, which adds the experience, lists the loot, reports
 * the result and queues a GameClearAction. Start separately times the reveal, which hands this
 * screen to UIGameFinishAnimation. IsFinish, answered by the subclass, picks the won or lost
 * branch in each step, and the levels stored by Opening decide where the exit leads.
 */
#include "ui/run/UIGameResult.h"

#include <cmath>

#include "core/GameMain.h"
#include "data/transactions/DataActionManager.h"
#include "data/run/GameClearAction.h"
#include "data/run/GameData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/run/FinishScreenHooks.h"
#include "ui/run/UIGameFinishAnimation.h"
#include "ui/run/UIHeroLevelUp.h"

namespace game {
namespace {

// The reveal starts when the opening animation is over ("show" runs in real time).
engine::Task StartRevealAfterOpening(engine::Ref<UIGameResult> screen) {
    co_await engine::WaitRealSeconds(UIScreenTemplate::kStateSeconds);
    // The screen can be destroyed during the wait, so the Ref is resolved only afterwards.
    if (UIGameResult* s = screen.Get()) s->StarPlayAniEvent();
}

}  // namespace

std::string UIGameResult::LevelCaption(int level) {
    // The number brings its own leading space: level 7 replaces %s with " 7".
    const std::string value = " " + std::to_string(level);
    return TextData::Fill(TextData::GetIns().GetText(kLevelText), {{"%s", value}});
}

// A finished run earns the whole chapter, a lost one only its map index times the experience per
// level. With 10 per level and 20 levels, a finish gives 200 and a loss at index 7 gives 70.
int UIGameResult::RunExp(const rec::GameData& run) const {
    if (!gameleveldata) return 0;
    const int perLevel = gameleveldata->expperlevel();
    return IsFinish() ? perLevel * gameleveldata->maxlevelcount() : run.levelindex() * perLevel;
}

// The pause is taken on every showing and given back in OnDisable, so the two must stay paired;
// only Opening is limited to once.
void UIGameResult::OnEnable() {
    PauseGame();
    if (!m_opened) Opening();
}

void UIGameResult::OnDisable() { ResumeGame(); }

void UIGameResult::Start() { engine::Tasks::Start(*this, StartRevealAfterOpening(engine::Ref<UIGameResult>(this))); }

// Runs once per screen: a screen shown again must not grant the experience or settle twice.
void UIGameResult::Opening() {
    // Set before the early return below, so a screen opened without a run does not try again when
    // it is shown later.
    m_opened = true;
    std::shared_ptr<GameData> run = GameMain::GetIns().ChooseGameData;
    PrefileData* record = PrefileData::GetIns();
    if (!run || !record) {
        engine::LogWarning(std::string(IsFinish() ? "UIGameFinish" : "UIGameFailure") +
                           ": no run or no progress record; nothing is granted");
        return;
    }
    // Must be read before AddPlayerExp, because the exit compares it with affterLevel to see
    // whether levels were gained.
    beforeLevel = record->Data().level();
    // Stores the chapter record that RunExp and Report read, so it has to come before both.
    FillChapter(*run, run->Data().levemode());
    record->AddPlayerExp(RunExp(run->Data()));
    affterLevel = record->Data().level();
    if (engine::Text* t = leveltext.Get()) t->SetText(LevelCaption(beforeLevel));
    FillLoot(*run);
    Report(*run);
    engine::Ref<UIGameResult> self(this);
    // The callback holds a Ref because the answer may arrive after the screen is gone.
    DataActionManager::GetIns().AddAction(std::make_shared<GameClearAction>(
        IsFinish() ? 1 : 0, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction&) {
            if (UIGameResult* s = self.Get()) s->OnGameClear();
        }));
}

void UIGameResult::FillChapter(const GameData& run, int mode) {
    const rec::GameData& data = run.Data();
    gameleveldata = GameModeConfig::GetIns().GetLevelData(mode, data.levelgroup());
    if (engine::Text* t = layerCount.Get()) t->SetText(std::to_string(data.levelindex()));
    std::string name;
    if (gameleveldata) {
        name = TextData::GetIns().GetText(gameleveldata->levelnameid());
        if (mode == 1) name += TextData::GetIns().GetText(kHardModeText);
    } else {
        engine::LogWarning("UIGameResult: no chapter record for mode " + std::to_string(mode) + " chapter " +
                           std::to_string(data.levelgroup()) + "; the run earns no experience");
    }
    // The tutorial run's own record replaces the configured one, so RunExp counts from it and
    // Report recognises the tutorial by it.
    if (run.GameLevelData && run.GameLevelData->istutorial()) {
        gameleveldata = run.GameLevelData;
        name = TextData::GetIns().GetText(kTutorialNameText);
    }
    if (engine::Text* t = chaptername.Get()) t->SetText(name);
}

// Sorts copies, which leaves the run's own list in its order. The pointers in shown point into
// loot and are valid only until this function returns.
void UIGameResult::FillLoot(const GameData& run) {
    ItemList loot;
    for (const rec::Item& item : run.Data().loots()) loot.push_back(std::make_shared<rec::Item>(item));
    ItemConfig::GetIns().RewardShowSort(loot);
    for (const auto& cell : m_rewardItemList) engine::World::Get().Destroy(cell.Get());
    m_rewardItemList.clear();
    std::vector<const rec::Item*> shown;
    if (engine::SceneObject* area = rewardcontent.Get()) {
        for (const auto& item : loot)
            if (item)
                if (engine::SceneObject* cell = FinishScreenHooks::MakeItemCell(area->transform(), *item)) {
                    m_rewardItemList.emplace_back(cell);
                    shown.push_back(item.get());
                }
    }
    FinishScreenHooks::LogCells(IsFinish() ? "finish screen" : "failure screen", shown);
    // Counts the cells made, not the items, so loot that yields no cell is treated as no loot.
    const bool any = !m_rewardItemList.empty();
    if (engine::SceneObject* view = scrollect.Get()) view->SetActive(any);
    if (!any)
        if (engine::SceneObject* caption = gettextobj.Get()) HideLootCaption(*caption);
}

// A finished tutorial has its own event and a lost one sends nothing; both skip the game time
// update.
void UIGameResult::Report(GameData& run) const {
    const rec::GameData& data = run.Data();
    const bool tutorial = gameleveldata && gameleveldata->istutorial();
    TrackingManager& tracking = TrackingManager::GetIns();
    if (tutorial) {
        if (IsFinish()) tracking.FinishTutorialLevel();
        return;
    }
    run.AddGameTime();
    // Drops the fraction: 61.9 is reported as 61 seconds.
    const int seconds = static_cast<int>(std::trunc(data.gametime()));
    if (IsFinish()) {
        tracking.ClearLevel(data.levelgroup(), data.levemode(), gameleveldata ? gameleveldata->maxlevelcount() : 0,
                            seconds);
    } else {
        tracking.FaildLevel(data.levelgroup(), data.levemode(), data.levelindex(), seconds);
    }
}

void UIGameResult::StarPlayAniEvent() {
    UIGameFinishAnimation* reveal = uigamefinishani.Get();
    if (!reveal) return;
    if (IsFinish()) {
        reveal->StartPlayFinishAni(*this);
    } else {
        reveal->StartPlayFailureAni(*this);
    }
}

void UIGameResult::OnClickExitBtn() {
    // A second click must not load the lobby again or open another popup.
    if (m_left) return;
    m_left = true;
    // The settlement deletes the snapshot once the progress record holding the loot is written;
    // deleting it here before that write could lose the run's loot.
    std::shared_ptr<GameData> run = GameMain::GetIns().ChooseGameData;
    if (run && run->IsSettled()) GameData::Clear();
    // Also true when Opening returned early and left both levels at 0.
    if (beforeLevel >= affterLevel) {
        GameMain::GetIns().LoadingToScene(UIManager::kLobbyScene);
        return;
    }
    UIHeroLevelUp::Open(beforeLevel, affterLevel);
}

}  // namespace game
