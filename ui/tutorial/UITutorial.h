#pragma once
// The tutorial overlay of a scene's screen manager (UIManager::uitutorial): a dark mask with a hole
// over the element the player is to tap, a pointing hand and an optional frame around the hole.
// The tutorial scripts drive it; it decides nothing by itself. The object also carries the
// UIMaskFullScreen whose hole rectangle is `round`. The hand's tweens run in unscaled time, so
// they move while the game stands still; the fade-out of HideLight counts game time.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace game {

class UIMaskFullScreen;

class UITutorial : public engine::Component {
public:
    // --- Scene settings ---
    engine::Ref<engine::UIImage> hand;          // the pointing hand
    engine::Ref<UIMaskFullScreen> mask;         // the mask on this object

    // --- State ---
    engine::Ref<engine::RectTransform> round;  // the hole (the mask's arrow)
    engine::Ref<engine::RectTransform> m_targetTrans;
    bool ishide = false;  // a fade-out is running

    // --- Pointing ---
    // Shows the overlay with the hole over the target, unframed. The hole takes the target's real
    // size (a rectangle stretched over its parent has no size delta of its own).
    void SetFrameLightTarget(engine::RectTransform& target);
    // The same with the frame image around the hole.
    void SetLightTarget(engine::RectTransform& target);
    // The hole takes the target's size where it stands.
    void SetRoundSize(const engine::RectTransform& target);
    void ResetRound();
    void ShowRound();
    void HideRound();

    // --- The hand ---
    // Still on the hole's centre at scale 1; stops any looping hand.
    void PressHand();
    void SetPressHandPosition(const engine::RectTransform& target);
    // Looping drags from the hole to the left and downward, and a circling hand.
    void DrogLeft();
    void DrogHand();
    void RoundHand();
    void HideHand();

    // --- Going away ---
    void HideLightInmidiertily();
    // Fades the mask out (once at a time), then deactivates the overlay and gives the mask and the
    // frame their colour back.
    void HideLight();
    void HideLightAndMask();
    void DestroyLight();
    void OnPointerClick() { HideLightInmidiertily(); }

    // Takes the hole from the mask and hides the hand.
    void Awake() override;

private:
    void MoveRoundTo(engine::RectTransform& target, bool framed);
    void KillHand();
    void StartHandAtRound(float scale);
    void Drag(engine::Vector2 by);
    engine::Task HideMask();

    engine::Sequence m_sq;
};

}  // namespace game
