#pragma once
// The run as combat sees it, with the run screens in place: deaths open the revive offer or the
// failure screen, and the energy skill's state shows on the HUD's skill button. Everything else
// is the run's own (RunCombat).
#include "level/run/RunCombat.h"

namespace game {

class RunScreensCombat : public RunCombat {
public:
    void OpenReviveScreen(engine::Vector3 pos, float energy) override;
    void OpenFailureScreen() override;
    void SkillBarSetSkill(const std::string& name, std::shared_ptr<const engine::Image> icon, int bars) override;
    void SkillBarSetEnergy(float energy, float lastEnergy, int bars) override;
    void SkillBarSetPressState(bool canPress, bool lit, float energy, int bars) override;
};

}  // namespace game
