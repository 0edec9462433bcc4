#pragma once
// Registration of the start flow: the component classes, the message box, small box and
// real-name form templates with the screen table, and the start scene.
namespace game {

class StartScreens {
public:
    static constexpr const char* kStartScene = "start";

    // The classes and the screen templates (the message box then serves every scene's network
    // error window).
    static void Register();
    // The scene kStartScene with its screen manager and the start screen.
    static void RegisterScene();
};

}  // namespace game
