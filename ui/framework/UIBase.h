#pragma once
// Base of the screen components. A screen closes itself with OnUIClose. A screen that must stop
// the game while it is up does so through PauseGame (the game root's pause counter) or
// StopGameTime (the base time scale); what it holds is given back by ResumeGame, which the screen
// manager calls on every path by which it takes the screen away (close, a Change that empties the
// stack, RemoveAllUI) and OnDestroy calls for every other (a scene change), so a screen can never
// leave the game stopped behind it.
#include "engine/object/Component.h"

namespace game {

class UIBase : public engine::Component {
public:
    // Executes a UIRemoveEvent for this screen's own object at once.
    virtual void OnUIClose();

    // Raises the pause counter by one; a second call while held does nothing.
    void PauseGame();
    // Sets the base time scale to 0; a second call while held does nothing.
    void StopGameTime();
    // Lowers the counter if this screen raised it and sets the base time scale back to 1 if this
    // screen set it to 0. Safe to call at any time, any number of times.
    void ResumeGame();
    bool holdsPause() const { return m_holdsPause; }
    bool holdsTimeStop() const { return m_holdsTimeStop; }

    // Subclasses that override it call UIBase::OnDestroy().
    void OnDestroy() override;

private:
    bool m_holdsPause = false;
    bool m_holdsTimeStop = false;
};

}  // namespace game
