/*
 * Maps tutorial steps to their report names and reads stored step states. The state check uses the
 * name lookup for its warning, so the lookup has to cope with any value.
 */
#include "data/record/TutorialStep.h"

#include <array>

#include "engine/log/Log.h"

namespace game {

std::string TutorialStepName(TutorialStep step) {
    // Indexed by enum value, so the order must match TutorialStep: 16 gives "UnLockEnergySkill". A
    // new step needs its name here and a higher kTutorialStepLast.
    static constexpr std::array<const char*, kTutorialStepLast + 1> kNames = {
        "Null",         "ChooseBuff",   "Move",        "EquipGun",          "GunPlus",
        "ChooseLevel",  "TalentLevelUp", "ChooseRune",  "Shop",              "Task",
        "EquipCompose", "EnterLevel",   "UnLockTalent", "UnLockEquip",      "UnLockTask",
        "UnLockShop",   "UnLockEnergySkill", "EnergySkillTextShow", "EnergySkill", "UnLockHardMode"};
    int v = static_cast<int>(step);
    if (v < 0 || v > kTutorialStepLast) return std::to_string(v);
    return kNames[static_cast<size_t>(v)];
}

bool TutorialStepDone(TutorialStep step, int state) {
    if (state == 1) return true;
    if (state != 0)
        engine::LogWarning("tutorial: step " + TutorialStepName(step) + " has the unknown state " + std::to_string(state) +
                           "; taken as not done");
    return false;
}

}  // namespace game
