/*
 * Wires the tutorial into the rest of the game in one start-up call. Components, screen templates
 * and the level scene go into their registries, while the lobby and the level scenes are extended
 * through callbacks that run later, when those build their own screens. The order matters for the
 * run-screen hook, which wraps whatever was installed before it.
 */
#include "ui/tutorial/TutorialScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "level/flow/LevelFlowHooks.h"
#include "ui/framework/UITemplates.h"
#include "ui/tutorial/AutoTutorialTrigger.h"
#include "ui/tutorial/TuTorialConfig.h"
#include "ui/tutorial/TutorialPlay.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/UIHandShow.h"
#include "ui/tutorial/UIMaskFullScreen.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialSkillShow.h"
#include "ui/tutorial/UIUnLock.h"
#include "ui/tutorial/UIUnLockAnimation.h"
#include "ui/tutorial/UIUnLockItem.h"
#include "ui/meta/lobby/LobbyScene.h"

namespace game {

void TutorialScreens::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AutoTutorialTrigger>("AutoTutorialTrigger");
    ComponentRegistry::Register<UITutorial>("UITutorial");
    ComponentRegistry::Register<UIMaskFullScreen>("UIMaskFullScreen");
    ComponentRegistry::Register<UIHandShow>("UIHandShow");
    ComponentRegistry::Register<UITutorialSkillShow>("UITutorialSkillShow");
    ComponentRegistry::Register<TutorialPlay>("TutorialPlay");
    ComponentRegistry::Register<UIUnLock>("UIUnLock");
    ComponentRegistry::Register<UIUnLockItem>("UIUnLockItem");
    ComponentRegistry::Register<UIUnLockAnimation>("UIUnLockAnimation");
    UITemplates::Register(UIType::UITutorialSkillShow, TutorialTemplates::SkillShow());
    UITemplates::Register(UIType::UIUnLock, TutorialTemplates::UnLock());
    UITemplates::Register(UIType::UIUnLockAni, TutorialTemplates::UnLockAnimation());
    LobbyScene::AddScreens([](std::vector<UIScreenEntry>& table) {
        // Only the two unlock screens join the lobby's table; the skill introduction has a
        // template but gets no lobby entry here.
        for (UIType type : {UIType::UIUnLock, UIType::UIUnLockAni}) table.push_back(UIScreenEntry{type, false, {}});
    });
    TutorialPlay::RegisterScene();
    // Lessons run in the level scenes: each one's screen manager carries the overlay too.
    LevelFlowHooks& hooks = LevelFlowHooks::Get();
    // The hook holds a single function, so the earlier one is captured by value and run first.
    // Assigning without that call would drop the screens configured before.
    hooks.configureRunScreens = [before = hooks.configureRunScreens](UIManager& ui) {
        if (before) before(ui);
        TutorialTemplates::Overlay(ui);
    };
    TuTorialConfig::Install();
}

}  // namespace game
