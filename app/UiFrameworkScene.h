#pragma once
// The scene "uiframework": a lobby-like default screen with one screen pushed over it, a toast
// and the hint panel, all through the scene's screen manager. It shows at a glance that the
// screen stack, the overlays and the localised widgets work together.
namespace game {

void RegisterUiFrameworkScene();

}  // namespace game
