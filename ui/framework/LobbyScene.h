#pragma once
// The lobby scene "gamemain": its screen manager with the lobby screen (UIMain) as the default
// screen. Until a lobby screen template is registered, an empty screen stands in for it, so the
// start flow, the end of a run and every return to the lobby arrive somewhere.
namespace game {

class LobbyScene {
public:
    static void RegisterScene();
};

}  // namespace game
