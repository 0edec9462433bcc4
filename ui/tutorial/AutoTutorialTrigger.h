#pragma once
// The carrier of one started tutorial lesson, on the scene object "tutorialTrigger": it runs the
// script of its step as a frame-stepped task. A script watches the current scene's screens,
// points at one element at a time through the overlay, shows hints, waits for the player to do
// the pointed thing and stores its step. It never presses anything itself. A hook it waits for
// that is missing (no screen manager, no overlay, no target) keeps it waiting; nothing is read
// through a missing reference. The object goes with its scene, and its script with it.
#include "data/record/TutorialStep.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class AutoTutorialTrigger : public engine::Component {
public:
    // Hint texts of the movement lesson and where a "high" hint stands (above the joystick).
    static constexpr int kHintChoose = 16031;
    static constexpr int kHintJoystick = 16032;
    static constexpr int kHintWell = 16033;
    static constexpr int kHintClear = 16034;

    TutorialStep tstep = TutorialStep::Null;
    engine::Ref<engine::SceneObject> dialogue;   // not used by the scripts
    engine::Ref<engine::SceneObject> targetbtn;  // not used by the scripts

    int GettargetID() const { return m_targetID; }
    void SettargetID(int id) { m_targetID = id; }

    // Logs "start tutorial:" and the step, raises the tutorial flag and starts the step's script;
    // a step without a script starts nothing.
    void StartTutorial();

    // The run scripts.
    engine::Task StartMoveTutorial();
    engine::Task StartEnergyTutorial();
    // The lobby scripts (LobbyLessons).
    engine::Task StartEquipGunTutorial();
    engine::Task StartTalentLevelUpTutorial();
    engine::Task StartChooseRuneTutorial();
    engine::Task StartShopTutorial();
    engine::Task StartTaskTutorial();
    engine::Task StartEquipComposeTutorial();
    engine::Task StartEnterLevelTutorial();

    // A lesson cut off while it held the run still gives the game its time back.
    void OnDestroy() override;

private:
    void SetRunStill(bool still);

    int m_targetID = 0;
    bool m_stillRun = false;
};

}  // namespace game
