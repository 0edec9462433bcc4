#pragma once
// The looping pulse the composing screen plays on the cells that can be chosen: put on a child of
// the cell, it grows and shrinks its parent cell once every spacetime (game time) until stopped.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIItemBoxCanChoose : public engine::Component {
public:
    engine::Ref<engine::RectTransform> changeobj;  // the cell that pulses: the parent, from PlayAnimation on
    float starttime = 0;
    engine::Vector3 bigscale{1.2f, 1.2f, 1};
    float bigchangetime = 0.3f;
    engine::Ease bigchangeease = engine::Ease::OutQuint;
    float changetime = 0.3f;  // delay of the shrink after the growth starts
    engine::Vector3 smallscale{1, 1, 1};
    float smallchangetime = 0.2f;
    engine::Ease smallchangeease = engine::Ease::InQuint;
    float spacetime = 0.5f;  // the pulse's period

    void PlayAnimation();
    void StopAnimation();
    bool IsPlaying() const { return m_play.IsRunning(); }

private:
    engine::Task Play(engine::Ref<UIItemBoxCanChoose> self);
    void Pulse();

    engine::TaskHandle m_play;
};

}  // namespace game
