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
    // The energy-skill introduction is due at the start of a run.
    bool IsExitSkillTutorial();
    // Gives the compose lesson's three pieces, once.
    void SendEquip();
    // Stores the unlock steps that follow from progress.
    void CheckTutorial();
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
