#pragma once
// The tutorial's widget trees: the overlay (mask with its hole, the frame around the hole and the
// hand) that a scene's screen manager carries, the hand alone, and the energy-skill introduction.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIManager;
class UITutorial;

class TutorialTemplates {
public:
    static constexpr int kTextSkillTitle = 16035;
    static constexpr int kTextSkillHow = 16036;
    static constexpr int kTextOk = 10105;
    static constexpr int kTextUnlocked = 16037;
    static constexpr int kTextUnlockedHow = 16038;

    // Makes the overlay on the manager's canvas, over every screen and under the hint panel, and
    // makes it the manager's uitutorial. Inactive until a lesson points at something.
    static UITutorial* Overlay(UIManager& ui);
    // A pointing hand whose fingertip is at its position; it never takes a touch. Inactive.
    static engine::SceneObject* Hand(engine::Transform& parent);
    // The energy-skill introduction screen (UITutorialSkillShow); its close control is "closebtn".
    static UITemplate SkillShow();
    // The unlock announcement (UIUnLock; its close control is "UnLockCloseButton") and its flight
    // screen (UIUnLockAnimation).
    static UITemplate UnLock();
    static UITemplate UnLockAnimation();
};

}  // namespace game
