#pragma once
// The result screen of a failed run: the run earns the experience of the maps it passed.
#include "ui/run/UIGameResult.h"

namespace game {

class UIGameFailure : public UIGameResult {
public:
    bool IsFinish() const override { return false; }

    // Opens the failure screen on top of the current scene's screens; false when none opened.
    static bool Open();

protected:
    // The failure screen shrinks the caption to nothing.
    void HideLootCaption(engine::SceneObject& caption) override { caption.transform().SetLocalScale({0, 0, 0}); }
};

}  // namespace game
