#pragma once
// The tutorial steps. Their states live in the progress record; a member's name is also the
// name analytics reports the step under.
#include <string>

namespace game {

enum class TutorialStep : int {
    Null = 0,
    ChooseBuff = 1,
    Move = 2,
    EquipGun = 3,
    GunPlus = 4,
    ChooseLevel = 5,
    TalentLevelUp = 6,
    ChooseRune = 7,
    Shop = 8,
    Task = 9,
    EquipCompose = 10,
    EnterLevel = 11,
    UnLockTalent = 12,
    UnLockEquip = 13,
    UnLockTask = 14,
    UnLockShop = 15,
    UnLockEnergySkill = 16,
    EnergySkillTextShow = 17,
    EnergySkill = 18,
    UnLockHardMode = 19,
};

constexpr int kTutorialStepLast = 19;

// The member name; the decimal value for a value outside the enumeration.
std::string TutorialStepName(TutorialStep step);

// Whether a stored step state means "done": only 1 does. A value other than 0 and 1 can only come
// from a damaged record; it is logged and counts as not done, so the lesson can be played again
// and stores a proper 1.
bool TutorialStepDone(TutorialStep step, int state);

}  // namespace game
