#pragma once
// The widget tree of the chapter chooser: a dimmed backdrop, the information panel with the
// choose button (ChooseLevelConfirmButton), the card carousel and the close button
// (ChooseLevelCloseButton).
#include "ui/framework/UITemplate.h"

namespace game {

class ChooseLevelTemplate {
public:
    static UITemplate Build();
    // One chooser card (a UILevelItem with picture, lock and empty look).
    static UITemplate Card();
};

}  // namespace game
