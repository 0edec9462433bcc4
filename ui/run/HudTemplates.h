#pragma once
// The widget trees of the run HUD and its guide arrow, and lookups of the live HUD for the layers
// that drive it (combat's skill-bar calls, the level flow's refresh).
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "ui/framework/UIRes.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIGamePlay;
class UISkillBar;

class HudTemplates {
public:
    // The HUD screen (UIGamePlay) with its labels, bar, tip cards, skill button (Skill_2), counter,
    // pause button, joystick and keyboard movement and the automatic aim.
    static UITemplate GamePlay();
    // The energy-skill button (Skill_2) at pos under parent.
    static UISkillBar& SkillBar(engine::Transform& parent, engine::Vector2 pos);
    // One tip card.
    static UITemplate TipCard();
    // The arrow object with its TargetArrow and the two marker templates (the manager's targetarr).
    static UITemplate TargetArrow();

    // The HUD of the current scene's screen manager (the topmost HUD entry), or null.
    static UIGamePlay* CurrentHud();
    // Its skill button, or null.
    static UISkillBar* CurrentSkillBar();
    // Redraws the HUD on that stack entry; anything else is left alone.
    static void Refresh(const UIRes& hud);
};

}  // namespace game
