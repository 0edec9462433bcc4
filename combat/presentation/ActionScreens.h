#pragma once
// The screens an action may open for its length. Screens belong to the layer above combat, which
// installs both calls at start-up; until then a request opens nothing and writes one log line.
#include <functional>

namespace game {

struct ActionScreens {
    // Opens the screen of the type (a UIType value) on top of the current scene's stack at once.
    std::function<void(int uitype)> open;
    // Closes the first stacked screen of the type, if one is open; does nothing otherwise.
    std::function<void(int uitype)> close;

    static ActionScreens& Get();
    // Calls the installed hook, or logs that no screen layer is installed.
    static void Open(int uitype);
    static void Close(int uitype);
};

}  // namespace game
