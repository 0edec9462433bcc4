/*
 * Builds a scene whose lobby has three buttons, each asking for one screen. BuildScene collects
 * the screen table and hands it to UIManagerBuilder with the lobby as the start screen. A press
 * travels from the button through an Opener callback to the game's event system as a UIAddEvent.
 */
#include "app/MetaScreensScene.h"

#include <vector>

#include "core/GameMain.h"
#include "engine/app/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/idle/IdleScreens.h"
#include "ui/meta/settings/SettingsScreens.h"

namespace game {
namespace {

using W = UISettingWidgets;

constexpr int kTextSettings = 43615;
constexpr int kTextIdle = 43621;
constexpr int kTextMail = 43625;

// The type is captured by value because the handler runs after this call has returned. A new event
// is made at each press.
std::function<void()> Opener(UIType type) {
    return [type] {
        UIAddEvent ev(type, UIAddType::Push);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    };
}

engine::SceneObject* BuildLobby(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIMain");
    engine::SceneObject* back = UIScreenTemplate::CreateChild(root->transform(), "background");
    engine::RectTransform& rt = engine::RectTransform::Of(*back);
    // Anchors on opposite corners with no extra size stretch the background over the whole root.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    back->AddComponent<engine::UIImage>()->SetColor({0.11f, 0.15f, 0.24f, 1});
    engine::Transform& t = root->transform();
    W::AddButton(t, "OpenSettingsButton", {0, 150}, {400, 90}, W::kPrimary, kTextSettings, Opener(UIType::UISetting));
    W::AddButton(t, "OpenIdleButton", {0, 0}, {400, 90}, W::kPrimary, kTextIdle, Opener(UIType::UIIdleReward));
    W::AddButton(t, "OpenMailButton", {0, -150}, {400, 90}, W::kPrimary, kTextMail, Opener(UIType::UIEmail));
    return root;
}

void BuildScene() {
    std::vector<UIScreenEntry> table{UIScreenEntry{UIType::UIMain, false, BuildLobby}};
    // Both calls work on the same table and must come before it is moved into Build.
    RegisterSettingsScreens(table);
    RegisterIdleScreens(table);
    UIManagerBuilder::Build(UIType::UIMain, std::move(table));
}

}  // namespace

void RegisterMetaScreensScene() { engine::SceneManager::Get().Register("metascreens", BuildScene); }

}  // namespace game
