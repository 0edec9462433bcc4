#pragma once
// Where an authored frame lies against an effect's window [startfram, endfram].
#include "ActionEffectBase.pb.h"

namespace game {

// -1 before the window, 0 on its first frame, 1 inside, 2 on its last frame, 3 after it. A window
// of one frame gives 0 on that frame.
inline int FrameState(const rec::ActionEffectBase& aeb, int frame) {
    if (frame < aeb.startfram()) return -1;
    if (frame == aeb.startfram()) return 0;
    if (frame < aeb.endfram()) return 1;
    if (frame == aeb.endfram()) return 2;
    return 3;
}

}  // namespace game
