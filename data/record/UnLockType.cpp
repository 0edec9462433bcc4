/*
 * Looks up the tutorial step of an unlockable feature in a table indexed by the feature's value.
 */
#include "data/record/UnLockType.h"

#include <array>

namespace game {

TutorialStep UnLockStep(UnLockType type) {
    // A table, because the steps are not contiguous: HardMode is 5 but its step is 19, not 12 + 5.
    static constexpr std::array kSteps = {TutorialStep::UnLockTalent, TutorialStep::UnLockEquip,
                                          TutorialStep::UnLockTask,   TutorialStep::UnLockShop,
                                          TutorialStep::UnLockEnergySkill, TutorialStep::UnLockHardMode};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(kSteps.size()) ? kSteps[static_cast<size_t>(i)] : TutorialStep::Null;
}

}  // namespace game
