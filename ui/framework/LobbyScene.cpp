/*
 * Registers a callback for the lobby scene that makes sure a main screen template exists and then
 * builds the screen manager from a small table of screens.
 */
#include "ui/framework/LobbyScene.h"

#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"

namespace game {
namespace {

// The lobby's screens the framework itself can show.
std::vector<UIScreenEntry> LobbyTable() {
    std::vector<UIScreenEntry> screens;
    for (UIType type : {UIType::UIMain, UIType::UIPrompt, UIType::UIAntiAddiction, UIType::UIVerificationSucceeded})
        screens.push_back(UIScreenEntry{type, false, {}});
    return screens;
}

engine::SceneObject* EmptyLobbyScreen(engine::Transform* parent) {
    return UIScreenTemplate::CreateRoot(parent, "UIMain");
}

}  // namespace

void LobbyScene::RegisterScene() {
    engine::SceneManager::Get().Register(UIManager::kLobbyScene, [] {
        // Tested inside the callback, not at registration, so a template registered in the
        // meantime is kept. It must come before Build, which is given UIMain as its default
        // screen.
        if (!UITemplates::Has(UIType::UIMain)) UITemplates::Register(UIType::UIMain, EmptyLobbyScreen);
        UIManagerBuilder::Build(UIType::UIMain, LobbyTable());
        engine::Log(std::string("lobby: reached ") + UIManager::kLobbyScene);
    });
}

}  // namespace game
