#pragma once
// What the lobby asks of the tutorial, installed by the tutorial at start-up so the lobby does not
// depend on it. Unset hooks do nothing (the lobby then runs without lessons or announcements).
#include <functional>

namespace game {

class UIManager;

struct LobbyTutorialHooks {
    // Puts the tutorial overlay into the lobby's screen manager (while its slots are filled).
    std::function<void(UIManager&)> installOverlay;
    // At the lobby's first frame: ends any lesson left set and announces newly unlocked features.
    std::function<void()> lobbyStart;
    // Once the lobby itself is on top after lobbyStart: the lobby lessons' checks, in their order.
    std::function<void()> lobbyChecks;
    // The unlock steps that follow from progress (before a page button draws its look).
    std::function<void()> checkUnlocks;
    // The tasks page was tapped while open.
    std::function<void()> taskPageTapped;

    static LobbyTutorialHooks& Get();
};

}  // namespace game
