#pragma once
// An ordered list of timed steps that a screen template carries. Playing it walks the steps in
// sortID order 0 .. animationlength - 1 and waits each list entry's time in game time; the steps
// drive no change of their targets, so the list only keeps time. It plays when it is created
// and on every Play; a new Play starts over.
#include <vector>

#include "engine/object/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "ui/framework/UIAnimationData.h"

namespace game {

class UIAnimation : public engine::Component {
public:
    std::vector<UIAnimationData> animationlist;
    int animationlength = 0;

    void Play();
    // The first entry with that sortID, or null.
    const UIAnimationData* GetanimationBySortID(int sortid) const;
    bool IsPlaying() const { return m_play.IsRunning(); }
    // The step the routine is on (0 before the first), animationlength once it has ended.
    int step() const { return m_step; }

    void Awake() override { Play(); }

private:
    engine::Task Run();

    engine::TaskHandle m_play;
    int m_step = 0;
};

}  // namespace game
