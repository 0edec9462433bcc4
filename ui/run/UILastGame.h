#pragma once
// The resume offer: a run snapshot exists, so the player may continue that run in its chapter
// scene or drop it and go to the lobby. A snapshot that is gone, unreadable or names no known
// chapter counts as none: it is deleted and the lobby loads.
#include "ui/framework/UIBase.h"

namespace game {

class UILastGame : public UIBase {
public:
    void OnContinueBtnClick();
    void OnNotContinueBtnClick();
};

}  // namespace game
