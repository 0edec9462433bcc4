#pragma once
// One entry of an animation list: its place in the play order, how long the list waits on it (in
// game time), and the kind of change and the rectangle it names.
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIChangeType.h"

namespace game {

struct UIAnimationData {
    int sortID = 0;
    float time = 0;  // seconds of game time
    UIChangeType type = UIChangeType::Move;
    engine::Ref<engine::RectTransform> target;
};

}  // namespace game
