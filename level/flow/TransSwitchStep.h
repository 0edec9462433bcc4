#pragma once
// The steps of a map transition, in the numbering the run snapshot and logs use. ScaleOut and
// SCaleIn belong to a scaling transition the level never creates.
namespace game {

enum class TransSwitchStep : int {
    Null = 0,
    WaitLoot = 1,
    AntiCheck = 2,
    WaitLevelUpCheck = 3,
    LevelUpCheck = 4,
    ChooseBuff = 5,
    CheckToEndPoint = 6,
    TransOut = 7,
    WaitTrans = 8,
    TransIn = 9,
    ScaleOut = 10,
    SCaleIn = 11,
    LoadNpc = 12,
    StartDelay = 13,
    End = 14,
};

}  // namespace game
