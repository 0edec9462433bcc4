#pragma once
// The looping pulse of a cell that can be chosen: every period the cell grows for a moment and
// shrinks back, in game time, until stopped. It sits on the cell it pulses.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Ease.h"

namespace game {

class ComposeCellPulse : public engine::Component {
public:
    float starttime = 0;
    engine::Vector3 bigscale{1.2f, 1.2f, 1};
    float bigchangetime = 0.3f;
    engine::Ease bigchangeease = engine::Ease::OutQuint;
    float changetime = 0.3f;  // delay of the shrink
    engine::Vector3 smallscale{1, 1, 1};
    float smallchangetime = 0.2f;
    engine::Ease smallchangeease = engine::Ease::InQuint;
    float spacetime = 0.5f;

    // Starts the pulse (again from scale 1).
    void Play();
    // Stops it and puts the cell back at scale 1.
    void StopAnimation();
    bool playing() const { return m_task.IsRunning(); }

private:
    engine::Task Pulse();
    engine::TaskHandle m_task;
};

}  // namespace game
