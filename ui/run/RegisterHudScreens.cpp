/*
 * Ties the run HUD and the pause screen into the template table, the component registry and the
 * level flow with a single call, which has to run before any of those screens is opened by type.
 */
#include "ui/run/RegisterHudScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "level/flow/LevelFlowHooks.h"
#include "ui/framework/UITemplates.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/PauseScreens.h"
#include "ui/run/TargetArrow.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UILastMonster.h"
#include "ui/run/UISkillBar.h"
#include "ui/run/UISkillItem.h"
#include "ui/run/UIStartEndText.h"
#include "ui/run/UiTipItem.h"

namespace game {

void RegisterHudScreens() {
    UITemplates::Register(UIType::UIGamePlay, HudTemplates::GamePlay());
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIGamePlay>("UIGamePlay");
    ComponentRegistry::Register<UISkillBar>("UISkillBar");
    ComponentRegistry::Register<UILastMonster>("UILastMonster");
    ComponentRegistry::Register<UiTipItem>("UiTipItem");
    ComponentRegistry::Register<UISkillItem>("UISkillItem");
    ComponentRegistry::Register<UIStartEndText>("UIStartEndText");
    ComponentRegistry::Register<TargetArrow>("TargetArrow");
    RegisterPauseScreens();
    // The hook works only on the stack entry it is given and captures nothing, so it stays valid
    // when the HUD is replaced. Assigning it replaces whatever hook was set before.
    LevelFlowHooks::Get().updateGamePlayHud = [](const UIRes& hud) { HudTemplates::Refresh(hud); };
}

}  // namespace game
