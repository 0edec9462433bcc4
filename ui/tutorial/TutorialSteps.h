#pragma once
// The vocabulary the tutorial scripts are written in, over the current scene's screen manager:
// the top screen, the veil, pointing through the overlay, hints and storing a step. Every call
// reads the manager afresh and does nothing (or answers null) when a piece is missing, so a
// script that waits on one of them simply waits on.
#include "data/record/TutorialStep.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace game {

class ScrollPage;
class UIPageBtn;
class UITutorial;

class TutorialSteps {
public:
    // Where the hint panel stands (from the bottom edge): above the run's bottom controls, so it
    // never covers the joystick the hand points at; and below the buff choice's buttons.
    static inline const engine::Vector3 kHighHintPosition{0, 880, 0};
    static inline const engine::Vector3 kLowHintPosition{0, 110, 0};

    // The top screen's component T, or null.
    template <class T>
    static T* Top() {
        const UIManager* ui = UIManager::Ins.Get();
        engine::SceneObject* obj = ui ? ui->GetTopUIRes().uiobj.Get() : nullptr;
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static UITutorial* Overlay();
    // The current lobby's pages and one page's button; null outside the lobby or for a page it
    // does not have.
    static ScrollPage* LobbyPages();
    static UIPageBtn* PageButton(int page);

    static void VeilOn(bool needloading = false);
    static void VeilOff();
    // Whether the veil is up (false without a manager).
    static bool VeilShown();

    // The hole over the target, the hand on it and the veil off; false (nothing changed) when the
    // target or the overlay is missing.
    static bool PointAt(engine::RectTransform* target);
    // Takes the hole down and forgets its target.
    static void ClearHighlight();
    // Whether the player can see the target and press it: its centre is on the screen and a tap
    // there, through the overlay's hole and the veil, reaches the target (not a page turned away,
    // not a screen stacked over it).
    static bool Pressable(const engine::RectTransform& target);

    // Shows the localised text in the hint panel, first moved to showpos.
    static void Hint(int textId, engine::Vector3 showpos);
    // The same at the panel's current show position.
    static void Hint(int textId);
    static void HideHint();

    // Stores the step as done, saved and reported.
    static void Store(TutorialStep step);
};

}  // namespace game
