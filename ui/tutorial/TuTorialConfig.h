#pragma once
// The rules of the scripted tutorial: which lesson is due and when it may start, whether the
// energy-skill introduction is due, the unlock steps that follow from progress, and marking the
// whole tutorial done. A process-wide object made on first use. Everything it knows of the player
// is in the progress record; it keeps only `isTutorial`, which lets one lesson run at a time.
// Without a loaded progress record no lesson is due.
#include "data/record/TutorialStep.h"

namespace game {

class PrefileData;

class TuTorialConfig {
public:
    // The item record of the pieces the compose lesson gives.
    static constexpr int kTutorialEquipId = 90015;

    static TuTorialConfig& GetIns();

    // A lesson runs, or was started and not cleared yet. Not saved.
    bool isTutorial = false;

    void Init() {}

    // Start their lesson when it is due (the buff choice screen asks, in this order).
    void NeedMoveTutorial();
    void NeedEnergySkillTutorial();
    // The lobby's lessons: each stores what progress already shows, or starts its lesson when due.
    // The lobby asks them once per start, in the order of LobbyChecks.
    void NeedEquipGunTutorial();
    void NeedTalentLevelUpTutorial();
    void NeedChooseRuneTutorial();
    void NeedShopTutorial();
    void NeedTaskTutorial();
    void NeedEquipComposeTutorial();
    void NeedEnterLevelTutorial();
    void LobbyChecks();
    // Opens the unlock announcement when some feature unlocked and was not announced yet.
    void UnLockAnimation();
    // The energy-skill introduction is due at the start of a run.
    bool IsExitSkillTutorial();
    // Gives the compose lesson's three pieces, once.
    void SendEquip();
    // Stores the unlock steps that follow from progress.
    void CheckTutorial();
    // Gold given with the talent page's announcement to a player who has less than that.
    static constexpr int kTalentGold = 1000;
    // Gems given before the shop lesson to a player who has no more than that.
    static constexpr int kShopGems = 20;
    // Maps of chapter 1 cleared before the task lesson (more than this many).
    static constexpr int kTaskLevels = 9;

    // Marks every step done (test accounts).
    void ClearTutorial();

    // The step's state is exactly "done"; false without a progress record.
    static bool Done(TutorialStep step);

    // Installs the tutorial's answers into the layers below that ask for them, and the reset of
    // isTutorial when the lobby is reached. Once at start-up.
    static void Install();

private:
    // Sets isTutorial and starts the lesson's script on a new "tutorialTrigger" object.
    void StartTutorial(TutorialStep step, int targetID = 0);
    static PrefileData* Record();
};

}  // namespace game
