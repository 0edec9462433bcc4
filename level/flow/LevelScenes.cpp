/*
 * Registers one shared builder under the three chapter scene names. When it runs, it creates the
 * camera rig first, then the camera that follows it, then the screen manager, and last the
 * GamePlay object. The order matters because each later piece is handed pointers to the earlier
 * ones.
 */
#include "level/flow/LevelScenes.h"

#include "level/flow/LevelFlowHooks.h"

#include <vector>

#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/app/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/SceneObject.h"
#include "level/flow/GamePlay.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UIManagerBuilder.h"

namespace game {
namespace {

constexpr const char* kScenes[] = {"level1", "level2", "level3"};
// The camera looks down on the rig's point from behind and above.
const engine::Vector3 kCameraOffset{0, 14, -9};
// Belongs to the offset above: atan(14 / 9) is about 57.3 degrees, so the view axis passes close
// to the rig's point. Changing one without the other shifts that point away from the middle of the
// view.
constexpr float kCameraPitch = 57;

// The screens the level flow and skill data open; the HUD is the default screen. A type whose template is not
// registered opens nothing.
std::vector<UIScreenEntry> RunScreens() {
    std::vector<UIScreenEntry> screens;
    for (UIType type : {UIType::UIGamePlay, UIType::UIChooseBuff, UIType::UIGameFinish, UIType::UITutorialSkillShow,
                        UIType::UIStartBuff, UIType::UIReturnGameMain, UIType::UIHeroLevelUp, UIType::UIRevive,
                        UIType::UIGameFailure, UIType::UIPause, UIType::UIHermit, UIType::UILottery,
                        UIType::UILotteryBuff})
        screens.push_back(UIScreenEntry{type, false, {}});
    return screens;
}

void BuildLevelScene() {
    auto* rig = engine::SceneObject::Create("CameraTargets")->AddComponent<CameraTargets>();

    engine::SceneObject* camObj = engine::SceneObject::Create("GameCamera");
    camObj->transform().SetPosition(kCameraOffset);
    camObj->transform().SetRotation(engine::Quaternion::Euler(kCameraPitch, 0, 0));
    auto* cam = camObj->AddComponent<engine::Camera>();
    auto* follow = camObj->AddComponent<engine::FollowCamera>();
    follow->SetFollow(&rig->transform());
    follow->SetFollowOffset(kCameraOffset);
    auto* shakes = camObj->AddComponent<GameCamera>();
    rig->gamecam = cam;

    UIManagerBuilder::Build(UIType::UIGamePlay, RunScreens(), [cam](UIManager& ui) {
        ui.gamecam = cam;
        ui.itemboxequip = UIItemBoxEquip::Template();
        // The optional hook runs last, so it already finds gamecam and itemboxequip set.
        if (const auto& configure = LevelFlowHooks::Get().configureRunScreens) configure(ui);
    });

    engine::SceneObject* obj = engine::SceneObject::Create("GamePlay");
    // Inactive while the component is added and wired, so that its start-up does not run before
    // cameraTargets and cam are set.
    obj->SetActive(false);
    auto* play = obj->AddComponent<GamePlay>();
    play->cameraTargets = rig;
    play->cam = shakes;
    obj->SetActive(true);
}

}  // namespace

void RegisterLevelScenes() {
    for (const char* name : kScenes) engine::SceneManager::Get().Register(name, BuildLevelScene);
}

}  // namespace game
