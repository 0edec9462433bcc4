#pragma once
// The chapter box carousel and the chapter rewards popup: their templates, and the filler that
// puts them into the lobby's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and puts UILevelBoxReward and UILevelReward (each made anew at
// its opening) into the table.
void RegisterChapterBoxScreens(std::vector<UIScreenEntry>& table);

class ChapterBoxScreens {
public:
    static constexpr int kTitle = 43700;
    static constexpr int kNormalMode = 43701;
    static constexpr int kHardMode = 43702;
    static constexpr int kMapsToClear = 43703;
    static constexpr int kClose = 43704;
    static constexpr int kRewardsTitle = 43712;
    static constexpr int kRewardsNote = 43713;
    // The carousel waits this long before it advances and scrolls for this long.
    static constexpr float kStartMoveSeconds = 0.3f;
    static constexpr float kMoveSeconds = 0.5f;

    static UITemplate LevelBoxReward();
    static UITemplate Card();
    static UITemplate LevelReward();
};

}  // namespace game
