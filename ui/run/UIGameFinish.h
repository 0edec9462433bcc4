#pragma once
// The result screen of a finished chapter: the run earns the chapter's full experience.
#include "ui/run/UIGameResult.h"

namespace game {

class UIGameFinish : public UIGameResult {
public:
    bool IsFinish() const override { return true; }

protected:
    // The finish screen switches the caption off.
    void HideLootCaption(engine::SceneObject& caption) override { caption.SetActive(false); }
};

}  // namespace game
