/*
 * Routes combat's calls to the run's screens and skill button. The two open calls and the press
 * state fall back to the base run when their screen or button is not there.
 */
#include "ui/run/RunScreensCombat.h"

#include "ui/run/HudTemplates.h"
#include "ui/run/UIGameFailure.h"
#include "ui/run/UIRevive.h"
#include "ui/run/UISkillBar.h"

namespace game {

// A screen that cannot open (no screen manager in the scene) keeps the log line of the base.
void RunScreensCombat::OpenReviveScreen(engine::Vector3 pos, float energy) {
    if (!UIRevive::Open(pos, energy)) CombatRun::OpenReviveScreen(pos, energy);
}

void RunScreensCombat::OpenFailureScreen() {
    if (!UIGameFailure::Open()) CombatRun::OpenFailureScreen();
}

// Without a HUD this call and SkillBarSetEnergy are dropped, with no fallback to the base and
// nothing kept for later, so a HUD built afterwards has to be told the skill and energy again.
void RunScreensCombat::SkillBarSetSkill(const std::string& name, std::shared_ptr<const engine::Image> icon, int bars) {
    if (UISkillBar* bar = HudTemplates::CurrentSkillBar()) bar->SetSkill(name, std::move(icon), 0, bars);
}

void RunScreensCombat::SkillBarSetEnergy(float energy, float lastEnergy, int bars) {
    if (UISkillBar* bar = HudTemplates::CurrentSkillBar()) bar->SetEnergy(energy, lastEnergy, bars);
}

void RunScreensCombat::SkillBarSetPressState(bool canPress, bool lit, float energy, int bars) {
    if (UISkillBar* bar = HudTemplates::CurrentSkillBar()) bar->SetPressState(canPress, lit, energy, bars);
    else CombatRun::SkillBarSetPressState(canPress, lit, energy, bars);
}

}  // namespace game
