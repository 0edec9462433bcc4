/*
 * Compares UnLockStep with a table of expected tutorial steps, one row per input value.
 */
#include <gtest/gtest.h>

#include "data/record/UnLockType.h"

namespace game::test {
namespace {

TEST(UnLockTypeTest, EachAnnouncedFeatureStoresItsOwnUnlockStep) {
    struct Case {
        int type;
        TutorialStep step;
    } cases[] = {
        {0, TutorialStep::UnLockTalent}, {1, TutorialStep::UnLockEquip},       {2, TutorialStep::UnLockTask},
        {3, TutorialStep::UnLockShop},   {4, TutorialStep::UnLockEnergySkill}, {5, TutorialStep::UnLockHardMode},
        {6, TutorialStep::Null},         {-1, TutorialStep::Null},
    };
    // Casting from int lets the table include 6 and -1, which must give Null rather than a
    // neighbouring step.
    for (const Case& c : cases) EXPECT_EQ(UnLockStep(static_cast<UnLockType>(c.type)), c.step) << c.type;
}

}  // namespace
}  // namespace game::test
