#pragma once
// Whether a scripted tutorial sequence is running now. The tutorial lives above the player data
// and installs its answer at start-up; until then (and in tests that install nothing) no tutorial
// is running.
#include <functional>

namespace game {

class TutorialRunning {
public:
    static bool IsTutorial();
    // Installs the question; empty uninstalls.
    static void Install(std::function<bool()> query);
};

}  // namespace game
