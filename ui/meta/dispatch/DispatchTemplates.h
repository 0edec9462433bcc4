#pragma once
// The widget trees of the dispatch board and its row, in the lobby's skin.
#include "engine/object/Transform.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIDispatchTaskBoard;

class DispatchTemplates {
public:
    // One row: name, description, reward cells, the start and claim buttons (the row names them
    // "DispatchStartButton" and "DispatchRewardButton" followed by its task id), the bar
    // track with its run and cool-down bars and the time text.
    static UITemplate Row();
    // The board under parent (full size), its rows hanging from the top down.
    static UIDispatchTaskBoard& Build(engine::Transform& parent);
};

}  // namespace game
