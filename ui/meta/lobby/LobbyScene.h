#pragma once
// The lobby scene "gamemain": its camera, its screen manager with the lobby screen (UIMain) as the
// default screen and every screen the lobby can open, the manager's shared slots, and the daily
// refresh that redraws the pages. Other screen libraries join the lobby's screen table by adding a
// filler at start-up (AddScreens), so this file does not need to know them.
#include <functional>
#include <vector>

#include "ui/framework/UIScreenEntry.h"

namespace game {

class LobbyScene {
public:
    using ScreenFiller = std::function<void(std::vector<UIScreenEntry>&)>;

    // Registers the scene, the lobby's screen templates and its component classes.
    static void RegisterScene();
    // A filler runs each time the scene is built and appends its screens to the table.
    static void AddScreens(ScreenFiller filler);
    // The screen table the scene is built with: the lobby's own screens, then every filler's.
    static std::vector<UIScreenEntry> ScreenTable();
    // Builds the scene's objects (what the registered scene does); tests call it directly.
    static void Build();
    // Forgets the fillers (tests).
    static void ClearFillers();
};

}  // namespace game
