#pragma once
// The features the lobby announces when they unlock, and the tutorial step that records each
// announcement as made.
#include "data/record/TutorialStep.h"

namespace game {

enum class UnLockType : int {
    Talent = 0,
    Equip = 1,
    Task = 2,
    Shop = 3,
    Energy = 4,
    HardMode = 5,
};

// The step stored when the feature is announced; Null for a value outside the enumeration.
TutorialStep UnLockStep(UnLockType type);

}  // namespace game
