/*
 * Registers the lobby scene and builds it on demand. RegisterScene ties the scene name to Build
 * and makes the templates and component classes known beforehand. Build then makes sure a record
 * is loaded, creates the camera and has UIManagerBuilder set up the manager from ScreenTable,
 * filling the shared slots in a callback. Fillers live in a static list that outlasts a scene, so
 * one added once contributes to later builds too, while one added after a build has no effect on
 * that build.
 */
#include "ui/meta/lobby/LobbyScene.h"

#include "data/files/AcountData.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "engine/app/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "data/texts/TextData.h"
#include "ui/framework/OfflineNotice.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UITemplates.h"
#include "ui/meta/lobby/ChooseLevelTemplate.h"
#include "ui/meta/lobby/LobbySlots.h"
#include "ui/meta/lobby/LobbyTemplates.h"
#include "ui/meta/lobby/MulScrollControl.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIChooseLevel.h"
#include "ui/meta/lobby/UIChooseLevelAnimation.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UILevelItem.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/lobby/UIPageBtn.h"

namespace game {
namespace {

// The notice for a player who came in without the account service.
constexpr int kOfflineText = 10115;

std::vector<LobbyScene::ScreenFiller>& Fillers() {
    static std::vector<LobbyScene::ScreenFiller> fillers;
    return fillers;
}

// The lobby needs the device's progress record; a scene opened straight from the command line
// (no start flow, so no sign-in) loads it for the stored account.
void EnsureRecord() {
    // A record that is already loaded is kept, and the mode configuration below is then left alone
    // as well.
    if (PrefileData::IsLoaded()) return;
    engine::Log("lobby: no progress record loaded yet; loading the device's record");
    PrefileData::LoadPrefileData(AcountData::GetIns().Data().acountname());
    GameModeConfig::GetIns().Init();
}

// Looks the lobby up at the moment of the refresh instead of holding a pointer, so a refresh with
// no lobby or no page scroller does nothing.
void RedrawPages() {
    if (UIMain* lobby = UIMain::Current())
        if (ScrollPage* pages = lobby->ScrollPage.Get()) pages->ResetAllInfo();
}

}  // namespace

void LobbyScene::AddScreens(ScreenFiller filler) {
    // Empty functions are dropped here because ScreenTable calls each entry unchecked, and calling
    // an empty std::function throws.
    if (filler) Fillers().push_back(std::move(filler));
}

void LobbyScene::ClearFillers() { Fillers().clear(); }

std::vector<UIScreenEntry> LobbyScene::ScreenTable() {
    std::vector<UIScreenEntry> screens;
    // Screens the framework itself shows in every scene with a message box or a form.
    for (UIType type : {UIType::UIMain, UIType::UIChooseLevel, UIType::UIPrompt, UIType::UIAntiAddiction,
                        UIType::UIVerificationSucceeded})
        screens.push_back(UIScreenEntry{type, false, {}});
    // Runs in the order of registration, after the lobby's own entries. A filler receives the
    // whole table so far, so it should append and leave earlier entries in place.
    for (const ScreenFiller& fill : Fillers()) fill(screens);
    return screens;
}

void LobbyScene::Build() {
    EnsureRecord();
    engine::SceneObject* camObj = engine::SceneObject::Create("LobbyCamera");
    // Ten units back along z, so that objects at z = 0 lie in front of the camera.
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    // The camera has to exist before this call, since the callback stores the same one as both the
    // interface and the game camera.
    UIManagerBuilder::Build(UIType::UIMain, ScreenTable(), [cam](UIManager& ui) {
        ui.uicam = cam;
        ui.gamecam = cam;
        LobbySlots::Fill(ui);
        ui.onDailyRefresh = RedrawPages;
    });
    engine::Log(std::string("lobby: reached ") + UIManager::kLobbyScene);
    // Comes after the manager is built, because the notice is pushed through UIManager::Ins.
    if (OfflineNotice::Take())
        if (UIManager* ui = UIManager::Ins.Get()) {
            ui->PushUITextTiShi(TextData::GetIns().GetText(kOfflineText));
            engine::Log("lobby: told the player the game runs on this device's progress");
        }
}

// Has to run before the scene is first loaded. The two template functions are only stored here;
// their objects are made when a screen is created from them.
void LobbyScene::RegisterScene() {
    UITemplates::Register(UIType::UIMain, LobbyTemplates::Main());
    UITemplates::Register(UIType::UIChooseLevel, ChooseLevelTemplate::Build());
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIMain>("UIMain");
    ComponentRegistry::Register<ScrollPage>("ScrollPage");
    ComponentRegistry::Register<UIPageBtn>("UIPageBtn");
    ComponentRegistry::Register<MulScrollControl>("MulScrollControl");
    ComponentRegistry::Register<UILevelBoard>("UILevelBoard");
    ComponentRegistry::Register<UILevelItem>("UILevelItem");
    ComponentRegistry::Register<UIChooseLevel>("UIChooseLevel");
    ComponentRegistry::Register<UIChooseLevelAnimation>("UIChooseLevelAnimation");
    engine::SceneManager::Get().Register(UIManager::kLobbyScene, Build);
}

}  // namespace game
