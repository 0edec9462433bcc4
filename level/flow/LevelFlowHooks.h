#pragma once
// What the level flow asks of layers above it (the tutorial and the run HUD), registered by them
// at start-up. Every hook may be left empty; the flow then takes the neutral answer.
#include <functional>

#include "ui/framework/UIRes.h"

namespace game {

class UIManager;

struct LevelFlowHooks {
    // Whether the energy-skill introduction is due at the start of a run (empty: never).
    std::function<bool()> isExitSkillTutorial;
    // Refreshes the run HUD on the given stack entry after a map change (empty: nothing).
    std::function<void(const UIRes& hud)> updateGamePlayHud;
    // Fills in what the run screens bring to a chapter scene's screen manager (the guide arrow's
    // template); empty: nothing.
    std::function<void(UIManager& ui)> configureRunScreens;

    static LevelFlowHooks& Get();
    bool IsExitSkillTutorial() const { return isExitSkillTutorial && isExitSkillTutorial(); }
};

}  // namespace game
